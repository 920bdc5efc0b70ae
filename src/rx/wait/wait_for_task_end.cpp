/*
 * Polls a task, which it can first start on the thread pool, and keeps the task's exception for
 * reading instead of throwing it into the routine.
 */
#include "rx/wait/wait_for_task_end.h"

#include "base/core/log.h"
#include "base/tasks/thread_pool.h"
#include "engine/core/slot.h"

namespace Rungs {

WaitForTaskEnd::WaitForTaskEnd(std::function<void()> actionToExecuteInAnotherThread)
    : WaitForTaskEnd(Task<>(std::move(actionToExecuteInAnotherThread)), true) {}

WaitForTaskEnd::WaitForTaskEnd(Task<> task, bool startTask) : awaited(std::move(task)) {
    // Otherwise the task is left as it is, so one already running can be awaited.
    if (startTask) awaited.Start(Slot<ThreadPool>());
}

bool WaitForTaskEnd::KeepWaiting() {
    if (!awaited.IsCompleted()) return true;
    if (awaited.IsCanceled()) Log::Error("Task Canceled");
    exception = awaited.Exception();
    return false;
}

}  // namespace Rungs
