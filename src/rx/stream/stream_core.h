#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "base/core/callback.h"
#include "rx/handle/disposable.h"

namespace Rungs::Brask::RxSystem {

/// The part of a `Subject` that does not depend on its value's type: who listens, and whose turn it is.
///
/// One thread at a time delivers. It holds no lock while it does, and nobody else touches the observers
/// meanwhile: their requests wait, or join a queue that the delivering thread runs before it leaves.
class StreamCore : public std::enable_shared_from_this<StreamCore> {
public:
    using AnyObserver = std::shared_ptr<void>;

    explicit StreamCore(bool onlyEmitOnMainThread) : onlyEmitOnMainThread(onlyEmitOnMainThread) {}

    DisposablePtr Subscribe(AnyObserver observer);
    void UnSubscribe(AnyObserver observer);
    void Dispose();

    /// Logs the refusal, if the stream is disposed.
    bool RefusesAsDisposed() const;
    /// Whether this thread has to leave its emissions to the main thread.
    bool MustPost() const;
    static void Post(Callback<> emission);

    /// Calls `visit` with each observer, now or after the delivery under way. `makeVisit` is asked only in
    /// the second case, for a visitor that owns its value.
    template <class Visit, class MakeVisit>
    void Deliver(const Visit& visit, const MakeVisit& makeVisit) {
        if (!ChangeTurn(Turn::Free, Turn::Taken)) {
            std::unique_lock lock(mutex);
            if (!TakeTurn(lock, false)) {
                actionWhileEmittingQueue.push_back([this, later = makeVisit()] { VisitAll(later); });
                return;
            }
        }
        BeginDelivery();
        VisitAll(visit);
        EndDelivery();
    }

    std::atomic<bool> onlyEmitOnMainThread;

private:
    /// The right to touch the observers. An undisturbed delivery takes it and gives it back without the
    /// mutex; once `Contended`, it can be given back only under the mutex, with the queue empty.
    enum class Turn { Free, Taken, Contended };

    bool ChangeTurn(Turn from, Turn to) { return turn.compare_exchange_strong(from, to); }
    /// Takes the turn if it is free, and otherwise makes its holder look at the queue. Needs the mutex.
    bool ContendForTurn() { return turn.exchange(Turn::Contended) == Turn::Free; }
    /// Takes the turn, waiting for it if `mayWait` or if its holder is running the queue; otherwise gives
    /// false, and the caller joins the queue. Needs the mutex, held by `lock`.
    bool TakeTurn(std::unique_lock<std::mutex>& lock, bool mayWait);

    template <class Visit>
    void VisitAll(const Visit& visit) {
        if (RefusesAsDisposed()) return;
        for (const AnyObserver& observer : listObserver) Guarded([&] { visit(observer.get()); });
    }

    static void BeginDelivery();
    /// Runs the queue until it is empty, and frees the turn.
    void EndDelivery();

    /// Applies `edit` under the lock and gives its result, or queues it and gives true.
    template <class Edit>
    bool Request(Edit edit);

    std::mutex mutex;
    std::condition_variable deliveryEnded;
    std::atomic<Turn> turn = Turn::Free;
    std::vector<AnyObserver> listObserver;
    std::deque<Callback<>> actionWhileEmittingQueue;
    /// Whether the holder of the turn is running the queue. Guarded by the mutex.
    bool runningQueue = false;
    std::atomic<bool> isDisposed = false;
};

}  // namespace Rungs::Brask::RxSystem
