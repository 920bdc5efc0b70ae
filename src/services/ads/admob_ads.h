#pragma once

#include <memory>
#include <string>

#include "services/ads/i_ad.h"
#include "services/ads/load_retry.h"
#include "services/sdk/sdks.h"

namespace Rungs {

/// The back end on the direct network. It serves the banner, and app-open adverts both on request and on
/// every return to the foreground.
class AdmobAds final : public IAd {
public:
    /// `onDelay` runs once both formats have been requested.
    void OnInit(bool isRemoveAds, PaidCallback onPaid, Callback<> onDelay) override;

    /// These formats are not served here, and the callbacks never run.
    bool IsRewardReady() const override { return false; }
    bool IsInterReady() const override { return false; }
    void OnShowInter(Callback<>) override {}
    void OnShowReward(Callback<>, Callback<>) override {}

    bool IsAppOpenAdsReady() const override { return IsAppOpenAdAvailable(); }
    void OnShowAppOpenAds(Callback<> callback) override;
    /// An advert is good for four hours. One that expires unseen is not replaced.
    bool IsAppOpenAdAvailable() const;
    void ShowAppOpenAd();
    /// Tries until one is loaded.
    void RequestAndLoadAppOpenAd();
    void DestroyAppOpenAd();
    void OnAppStateChanged(AppState state);

    void OnShowBanner() override;
    /// Also destroys it.
    void OnHideBanner() override;
    void OnHideBannerAd() {}
    /// Does nothing within 30 seconds of the last banner's loading.
    void OnReloadBanner() override;
    /// Replaces the banner with an adaptive one. A failed load is not tried again.
    void RequestBannerCollapseAd();
    /// Replaces the banner with a hidden one of standard size.
    void RequestBannerAd();

    /// Amounts add up, across launches, and are reported together once they exceed 0.01.
    void OnAdPaid(const AdValue& adValue, const std::string& format, const std::string& unitName);
    static AdRequest CreateAdRequest() { return {}; }

private:
    static constexpr float kBannerReloadSeconds = 30;

    void OnReady(Callback<> onDelay);
    void OnAppOpenLoaded(const AppOpenLoadResult& result);
    void OnAppOpenEnded();
    void RequestFirstBanner();
    void ReplaceBanner(BannerSize size, const std::string& format);
    Callback<const AdValue&> PaidListener(std::string format);

    std::shared_ptr<DirectAdSdk> sdk = Sdks::Current().directAds;
    std::string idOpenAds, idBanner;
    PaidCallback onPaid;

    std::shared_ptr<AppOpenAd> appOpenAd;
    DateTime appOpenExpireTime;
    LoadRetry numberRetryAppOpen;
    Callback<> onAdClose;

    std::unique_ptr<BannerView> bannerCollapse;
    float timeShowCollapse = -kBannerReloadSeconds;
};

}  // namespace Rungs
