#include "rx/stream/stream_core.h"

#include "base/core/error.h"
#include "rx/runner/nork_rx.h"

namespace Rungs::Brask::RxSystem {
namespace {

constexpr std::string_view kDisposedErrorMessage = "Cannot Emit because disposed";

/// A thread that is inside a delivery waits for another only while that one runs its queue, and a thread
/// that runs a queue waits for nobody, so no two can wait for each other.
thread_local int deliveriesOnThisThread = 0;
thread_local int queuesRunOnThisThread = 0;

}  // namespace

template <class Edit>
bool StreamCore::Request(Edit edit) {
    // An edit keeps what it removes, so that no observer's destructor runs under the lock.
    std::unique_lock lock(mutex);
    if (!TakeTurn(lock, deliveriesOnThisThread == 0)) {
        actionWhileEmittingQueue.push_back(std::move(edit));
        return true;
    }
    const bool applied = edit();
    turn = Turn::Free;
    return applied;
}

bool StreamCore::TakeTurn(std::unique_lock<std::mutex>& lock, bool mayWait) {
    if (ContendForTurn()) return true;
    // A holder that runs its queue is not left to it for ever by callers who keep adding to it: they wait.
    if (!mayWait && !(runningQueue && queuesRunOnThisThread == 0)) return false;
    deliveryEnded.wait(lock, [this] { return ContendForTurn(); });
    return true;
}

DisposablePtr StreamCore::Subscribe(AnyObserver observer) {
    if (!observer) throw ArgumentError("A subscription needs an observer");
    const auto add = [this, observer] {
        if (RefusesAsDisposed()) return false;
        if (std::ranges::find(listObserver, observer) != listObserver.end()) {
            Log::Error("Cannot add an observer twice");
            return false;
        }
        listObserver.push_back(observer);
        return true;
    };
    if (RefusesAsDisposed() || !Request(add)) return nullptr;
    return std::make_shared<DisposableAction>([stream = weak_from_this(), added = std::weak_ptr(observer)] {
        if (const auto alive = stream.lock()) alive->UnSubscribe(added.lock());
    });
}

void StreamCore::UnSubscribe(AnyObserver observer) {
    Request([this, observer = std::move(observer)] { return std::erase(listObserver, observer) != 0; });
}

void StreamCore::Dispose() {
    Request([this, dropped = std::vector<AnyObserver>()]() mutable {
        dropped.swap(listObserver);
        isDisposed = true;
        return true;
    });
}

bool StreamCore::RefusesAsDisposed() const {
    if (!isDisposed) return false;
    Log::Error(kDisposedErrorMessage);
    return true;
}

bool StreamCore::MustPost() const {
    return onlyEmitOnMainThread && !NorkRx::IsMainThread();
}

void StreamCore::Post(Callback<> emission) {
    NorkRx::RunAction(std::move(emission));
}

void StreamCore::BeginDelivery() {
    ++deliveriesOnThisThread;
}

void StreamCore::EndDelivery() {
    if (!ChangeTurn(Turn::Taken, Turn::Free)) {
        std::unique_lock lock(mutex);
        runningQueue = true;
        ++queuesRunOnThisThread;
        while (!actionWhileEmittingQueue.empty()) {
            Callback<> action = std::move(actionWhileEmittingQueue.front());
            actionWhileEmittingQueue.pop_front();
            lock.unlock();
            Guarded(action);
            action = nullptr;
            lock.lock();
        }
        --queuesRunOnThisThread;
        runningQueue = false;
        turn = Turn::Free;
        deliveryEnded.notify_all();
    }
    --deliveriesOnThisThread;
}

}  // namespace Rungs::Brask::RxSystem
