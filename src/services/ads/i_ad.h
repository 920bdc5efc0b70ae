#pragma once

#include "base/core/callback.h"
#include "services/ads/ad_revenue_param.h"

namespace Rungs {

using PaidCallback = Callback<const AdRevenueParam&>;

/// An ad back end. Main thread only; any callback may be empty.
class IAd : public Referable {
public:
    /// Starts the network and begins loading. `isRemoveAds` leaves out all but rewarded adverts.
    virtual void OnInit(bool isRemoveAds, PaidCallback onPaid, Callback<> onDelay) = 0;

    virtual bool IsRewardReady() const = 0;
    virtual bool IsInterReady() const = 0;
    /// `callback` runs when the advert closes or fails to display, or at once when none is loaded.
    virtual void OnShowInter(Callback<> callback) = 0;
    virtual void OnShowBanner() = 0;
    /// `onFail` runs when none is loaded or it fails to display. Closing it early runs neither.
    virtual void OnShowReward(Callback<> onEarn, Callback<> onFail) = 0;
    /// `callback` runs when the advert closes or fails to show.
    virtual void OnShowAppOpenAds(Callback<> callback) = 0;
    virtual void OnHideBanner() = 0;
    virtual void OnReloadBanner() = 0;
    virtual bool IsAppOpenAdsReady() const = 0;

    /// From now on the network's answers are dropped.
    void Retire() { EndLife(); }
};

}  // namespace Rungs
