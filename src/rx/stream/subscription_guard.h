#pragma once

#include <optional>

#include "base/core/ref.h"
#include "rx/handle/disposable.h"

namespace Rungs::Brask::RxSystem {

/// Decides, emission by emission, whether a limited subscription still delivers, and ends it when it is
/// over. Usable from any thread.
class SubscriptionGuard {
public:
    enum class Verdict { Deliver, OwnerGone, Spent };

    /// Without an owner, only `once` limits the subscription.
    SubscriptionGuard(bool once, std::optional<Ref<const Referable>> owner)
        : once(once), owner(std::move(owner)) {}

    /// Takes the stream's handle, which an emission on another thread may have overtaken. Null is ignored.
    void Attach(const DisposablePtr& subscription);
    /// After `OwnerGone`, or a once-subscription's `Deliver`, the verdict is always `Spent`.
    Verdict OnEmission();

private:
    void End(const DisposablePtr& subscription) const;

    const bool once;
    const std::optional<Ref<const Referable>> owner;
    std::mutex mutex;
    DisposablePtr handle;
    bool spent = false;
};

}  // namespace Rungs::Brask::RxSystem
