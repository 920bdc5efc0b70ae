#include "rx/stream/subscription_guard.h"

#include "rx/runner/nork_rx.h"

namespace Rungs::Brask::RxSystem {

void SubscriptionGuard::Attach(const DisposablePtr& subscription) {
    if (!subscription) return;
    if (owner) NorkRx::DisposeWhenObjectDestroyed(subscription, *owner);
    std::unique_lock lock(mutex);
    handle = subscription;
    if (!spent) return;
    lock.unlock();
    End(subscription);
}

SubscriptionGuard::Verdict SubscriptionGuard::OnEmission() {
    std::unique_lock lock(mutex);
    if (spent) return Verdict::Spent;
    const bool ownerGone = owner && !*owner;
    spent = once || ownerGone;
    if (const DisposablePtr ending = spent ? handle : nullptr) {
        lock.unlock();
        End(ending);
    }
    return ownerGone ? Verdict::OwnerGone : Verdict::Deliver;
}

void SubscriptionGuard::End(const DisposablePtr& subscription) const {
    if (owner) NorkRx::CancelDisposeWhenObjectDestroyed(subscription);
    subscription->Dispose();
}

}  // namespace Rungs::Brask::RxSystem
