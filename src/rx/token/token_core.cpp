#include "rx/token/token_core.h"

#include "base/core/error.h"
#include "base/core/exception_text.h"
#include "base/tasks/thread_pool.h"
#include "engine/core/slot.h"
#include "engine/core/time.h"
#include "rx/runner/nork_rx.h"

namespace Rungs {
namespace {

void Complete(const Task<>& task) {
    try {
        task.RunHere();
    } catch (const InvalidOperationError&) {
        // It was canceled first.
    }
}

void InvokeListActionInMainThread(std::vector<TokenCore::Listener> listeners, TokenCore::Ptr token) {
    if (listeners.empty()) return;
    NorkRx::RunAction([listeners = std::move(listeners), token = std::move(token)] {
        for (const TokenCore::Listener& listener : listeners) Guarded([&] { listener(token); });
    });
}

Routine WatchTimeOut(TokenCore::Ptr token, TokenCore::Listener listener, float timeOut, bool realTime) {
    const double start = Time::Reading(realTime);
    do {
        co_await NextFrame();
    } while (!token->IsFinished() && Time::Reading(realTime) - start <= timeOut);
    listener(token);
}

}  // namespace

TokenCore::~TokenCore() {
    if (waitTask) waitTask->Cancel();
}

std::optional<std::string> TokenCore::FaultToString() const {
    if (const Outcome now = outcome; now != Outcome::Faulted) {
        Log::Error(now == Outcome::Pending ? "Cannot get fault string because wait token is not finished"
                                           : "Cannot get fault string because wait token is not fault");
        return std::nullopt;
    }
    std::string text;
    if (fault.errorCode) text += "Error Code: " + std::to_string(*fault.errorCode) + '\n';
    if (fault.errorMessage) text += "Error Message: " + *fault.errorMessage + '\n';
    if (fault.rawException) text += "Exception: " + ExceptionText(fault.rawException) + '\n';
    return text;
}

std::exception_ptr TokenCore::Exception() {
    if (outcome != Outcome::Faulted) return nullptr;
    if (fault.rawException) return fault.rawException;
    const std::lock_guard lock(objectLock);
    if (!faultStringException) faultStringException = std::make_exception_ptr(Error(*FaultToString()));
    return faultStringException;
}

const void* TokenCore::Result(int index) {
    if (!IsFinished()) throw NullReferenceError("WaitToken is not finished. Please wait!");
    if (outcome == Outcome::Canceled) throw Error("No result because was canceled");
    if (outcome == Outcome::Faulted) std::rethrow_exception(Exception());
    return results[index]->get();
}

void TokenCore::SetResult(int index, const Value& value) {
    std::unique_lock lock(objectLock);
    if (IsFinished()) return Log::Error(resultRefusal);
    if (results[index]) {
        return Log::Error(index == 0 ? "Result 1 has been set, cannot set again!"
                                     : "Result 2 has been set, cannot set again!");
    }
    results[index] = value;
    const bool complete = resultCount == 1 || results[1 - index];
    const Children children = complete ? Finish(Outcome::Resulted, lock) : listChild;
    if (lock) lock.unlock();
    for (const Ptr& child : children) child->SetResult(index, value);
}

void TokenCore::Cancel() {
    std::unique_lock lock(objectLock);
    if (IsFinished()) return Log::Warning("WaitToken finished, cannot cancel!");
    for (const Ptr& child : Finish(Outcome::Canceled, lock)) child->Cancel();
}

void TokenCore::SetFault(const Fault& reason) {
    std::unique_lock lock(objectLock);
    if (IsFinished()) return Log::Error("WaitToken finished, cannot set fault!");
    fault = reason;
    for (const Ptr& child : Finish(Outcome::Faulted, lock)) child->SetFault(reason);
}

TokenCore::Children TokenCore::Finish(Outcome result, std::unique_lock<std::mutex>& lock) {
    const Ptr self = shared_from_this();
    outcome = result;
    // Letting go of both lists ends the cycle of a callback that holds its own token.
    std::vector<Listener> listeners = std::exchange(listOnFinish, {});
    Children children = std::exchange(listChild, {});
    const std::optional<Task<>> task = waitTask;
    lock.unlock();
    if (task) Complete(*task);
    InvokeListActionInMainThread(std::move(listeners), self);
    return children;
}

void TokenCore::OnFinish(Listener listener) {
    std::unique_lock lock(objectLock);
    if (!IsFinished()) return listOnFinish.push_back(std::move(listener));
    lock.unlock();
    InvokeListActionInMainThread({std::move(listener)}, shared_from_this());
}

void TokenCore::OnFinishTimeOut(Listener listener, float timeOut, bool useUnscaledTime) {
    if (IsFinished()) return OnFinish(std::move(listener));
    NorkRx::RunRoutineAsync(WatchTimeOut(shared_from_this(), std::move(listener), timeOut, useUnscaledTime));
}

Task<> TokenCore::WaitTask() {
    ThreadPool& pool = Slot<ThreadPool>();
    const std::lock_guard lock(objectLock);
    if (!waitTask) {
        waitTask.emplace([] {});
        IsFinished() ? Complete(*waitTask) : pool.CancelAtShutdown(*waitTask);
    }
    return *waitTask;
}

void TokenCore::Notify(const Ptr& child) {
    std::unique_lock lock(objectLock);
    const Outcome now = outcome;
    if (now == Outcome::Pending) {
        if (std::ranges::find(listChild, child) != listChild.end()) return;
        listChild.push_back(child);
    }
    const auto stored = results;
    lock.unlock();

    if (now == Outcome::Canceled) return child->Cancel();
    if (now == Outcome::Faulted) return child->SetFault(GetFault());
    if (stored[0]) child->SetResult(0, *stored[0]);
    if (stored[1]) child->SetResult(1, *stored[1]);
}

void TokenCore::AddChild(const Ptr& child) {
    if (child.get() == this) return Log::Error("Cannot add self is child");
    std::unique_lock lock(child->objectLock);
    if (child->parent) {
        const Ptr present = child->parent->lock();
        lock.unlock();
        if (present.get() != this) Log::Error("This child already has parent");
        return;
    }
    child->parent = weak_from_this();
    lock.unlock();
    Notify(child);
}

}  // namespace Rungs
