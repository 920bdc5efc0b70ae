#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "base/core/callback.h"
#include "base/tasks/task.h"

namespace Rungs {

/// One completion, under both families of wait token. It needs one result or two, of types that only the
/// tokens know. Usable from any thread; its lock is never held while a callback or a child is served.
class TokenCore : public std::enable_shared_from_this<TokenCore> {
public:
    enum class Outcome { Pending, Resulted, Canceled, Faulted };

    struct Fault {
        std::optional<std::int64_t> errorCode;
        std::optional<std::string> errorMessage;
        std::exception_ptr rawException;
    };

    using Ptr = std::shared_ptr<TokenCore>;
    /// Shared with the children; null for a token without a value.
    using Value = std::shared_ptr<const void>;
    using Listener = Callback<const Ptr&>;

    static constexpr const char* kResultRefusal = "WaitToken finished, cannot set result!";

    TokenCore(int resultCount, bool startWaitNow, const char* resultRefusal = kResultRefusal)
        : isStartedWait(startWaitNow), resultCount(resultCount), resultRefusal(resultRefusal) {}
    ~TokenCore();

    Outcome GetOutcome() const { return outcome; }
    bool IsFinished() const { return outcome != Outcome::Pending; }
    /// Empty unless the outcome is `Faulted`.
    Fault GetFault() const { return outcome == Outcome::Faulted ? fault : Fault(); }
    std::optional<std::string> FaultToString() const;
    std::exception_ptr Exception();
    /// Throws unless the outcome is `Resulted`.
    const void* Result(int index);

    void SetResult(int index, const Value& value);
    void Cancel();
    void SetFault(const Fault& reason);

    void OnFinish(Listener listener);
    void OnFinishTimeOut(Listener listener, float timeOut, bool useUnscaledTime);
    /// Completed by whoever finishes the token, so it occupies no thread. Canceled when the engine ends.
    Task<> WaitTask();

    /// Hands `child` the outcome, now or when there is one, and each result as soon as it is stored.
    void Notify(const Ptr& child);
    /// The same for a child that may have only one parent.
    void AddChild(const Ptr& child);

    std::atomic<bool> isStartedWait;

private:
    using Children = std::vector<Ptr>;

    /// Sets the outcome, releases the lock and tells the waiters; the children are left to the caller.
    Children Finish(Outcome result, std::unique_lock<std::mutex>& lock);

    const int resultCount;
    const char* const resultRefusal;

    std::mutex objectLock;
    /// Once it has left `Pending`, `results` and `fault` never change and may be read without the lock.
    std::atomic<Outcome> outcome = Outcome::Pending;
    std::array<std::optional<Value>, 2> results;
    Fault fault;
    std::exception_ptr faultStringException;
    std::vector<Listener> listOnFinish;
    Children listChild;
    std::optional<std::weak_ptr<TokenCore>> parent;
    std::optional<Task<>> waitTask;
};

}  // namespace Rungs
