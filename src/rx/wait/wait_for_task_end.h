#pragma once

#include "base/tasks/task.h"
#include "engine/routine/waits.h"

namespace Rungs {

/// Lets a routine wait for background work, however it ends. A cancellation is logged as an error.
class WaitForTaskEnd final : public CustomWait {
public:
    /// Starts the work on the engine's thread pool.
    explicit WaitForTaskEnd(std::function<void()> actionToExecuteInAnotherThread);
    /// Waits for ever if nobody starts the task.
    explicit WaitForTaskEnd(Task<> task, bool startTask = false);

    const Task<>& task() const { return awaited; }
    /// What the task threw, once the wait is over; otherwise null.
    std::exception_ptr Exception() const { return exception; }

    bool KeepWaiting() override;

private:
    Task<> awaited;
    std::exception_ptr exception;
};

}  // namespace Rungs
