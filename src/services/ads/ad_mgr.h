#pragma once

#include <memory>
#include <optional>

#include "foundation/singleton/persistent_singleton.h"
#include "services/ads/i_ad.h"

namespace Rungs {

/// The game's one entry point for adverts. A request that cannot be met is answered inside the call, and any
/// callback may be empty. All times are game time. Main thread only.
///
/// Unlike other singletons it does not keep itself across scene loads: the scene that holds it decides.
class AdMgr final : public PersistentSingleton<AdMgr> {
public:
    bool IsRewardReady() const { return ad && ad->IsRewardReady(); }
    bool IsAppOpenAdsReady() const { return adAOA && adAOA->IsAppOpenAdsReady(); }
    /// Whether `OnInterstitialView` would show an advert for a factor of 1.
    bool IsCanShowInter() const { return CanShowInter(1); }

    /// Shows an interstitial if one is ready and more than 30 seconds times `delayExtra` have passed since
    /// the last full-screen advert that was requested here. The callback runs either way.
    void OnInterstitialView(Callback<> onShowAdCompleted, float delayExtra);
    /// An advert that is closed before its reward runs neither callback.
    void OnRewardView(Callback<> onRewardSuccess, Callback<> onRewardFail);
    void OnShowOpenAds(Callback<> onHiddenAppOpenAds);

    /// Hiding destroys the banner; only `OnReloadBanner` brings another.
    void SetOnBannerView(bool shown);
    void SetOnBannerCollapse(bool shown) { SetOnBannerView(shown); }
    void OnReloadBanner();

    /// Waits, then calls. `CallDeLayAction` starts it on the manager, so that it outlives the caller's scene.
    static Routine DelayAction(float time, Callback<> callback);
    void CallDeLayAction(float time, Callback<> callback);
    /// For ever: waits, then calls if the device is on a network.
    static Routine ReloadAction(Callback<> callback, int timeReload);
    void CallReloadActionWithInternet(Callback<> callback, int timeReload);

    void OnCreate() override { OnInit({}); }
    void OnDestroy() override;

private:
    /// Without its configuration it throws, and the manager stays without back ends.
    void OnInit(const Callback<>& callBack);
    bool CanShowInter(float delayExtra) const;
    /// `callback`, followed by noting the time for the interstitial gate.
    Callback<> ThenStamp(Callback<> callback);

    /// The direct network: app-open adverts and the banner.
    std::unique_ptr<IAd> adAOA;
    /// The mediation network: interstitial and rewarded adverts. It starts later.
    std::unique_ptr<IAd> ad;
    std::optional<float> timeShowAd;
    int timeDelayAds = 0;
};

}  // namespace Rungs
