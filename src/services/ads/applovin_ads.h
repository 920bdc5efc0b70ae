#pragma once

#include <memory>
#include <string>

#include "services/ads/i_ad.h"
#include "services/ads/load_retry.h"
#include "services/sdk/sdks.h"

namespace Rungs {

/// The back end on the mediation network. It keeps one interstitial and one rewarded advert loaded, tries
/// failed loads again at most 64 seconds apart, and reports each paid impression at once.
class ApplovinAds final : public IAd {
public:
    /// `onDelay` is not used.
    void OnInit(bool isRemoveAds, PaidCallback onPaid, Callback<> onDelay) override;

    bool IsInterReady() const override { return IsReady(interstitial); }
    void OnShowInter(Callback<> callback) override { ShowOrComplete(interstitial, std::move(callback)); }
    /// Without asking whether one is ready.
    void OnShowInter() { Show(interstitial); }
    void LoadInterstitial() { sdk->Load(interstitial.format, interstitial.adUnitId); }

    bool IsRewardReady() const override { return IsReady(rewarded); }
    void OnShowReward(Callback<> onEarn, Callback<> onFail) override;
    /// Unless one is ready.
    void LoadRewardedAd();

    /// None loads before `InitializeAppOpen`, which is no part of the start-up.
    bool IsAppOpenAdsReady() const override { return !isShowingAds && IsReady(appOpen); }
    void OnShowAppOpenAds(Callback<> callback) override { ShowOrComplete(appOpen, std::move(callback)); }

    void OnShowBanner() override { sdk->ShowBanner(bannerAdUnitId); }
    void OnHideBanner() override { sdk->HideBanner(bannerAdUnitId); }
    void OnReloadBanner() override {}

    /// Each subscribes to its format's events and asks for the first advert.
    void InitializeInterstitialAds(const PaidCallback& onPaid);
    void InitializeRewardedAds(const PaidCallback& onPaid);
    void InitializeBannerAds(const PaidCallback& onPaid);
    void InitializeAppOpen(const PaidCallback& onPaid);

private:
    static constexpr int kMaxDoublings = 6;

    /// One full-screen format.
    struct Unit {
        explicit Unit(AdFormat format) : format(format) {}

        AdFormat format;
        std::string adUnitId;
        LoadRetry retryAttempt{kMaxDoublings};
    };

    bool IsReady(const Unit& unit) const { return sdk->IsReady(unit.format, unit.adUnitId); }
    void Show(const Unit& unit);
    void ShowOrComplete(const Unit& unit, Callback<> callback);
    void LoadAppOpen() { sdk->Load(appOpen.format, appOpen.adUnitId); }

    /// Loads now, and again after every failure and every showing. A showing first uses up the callback that
    /// its kind of ending points to, if it points to one.
    void KeepLoaded(Unit& unit, const Callback<>& load, Callback<>* whenHidden,
                    Callback<>* whenDisplayFailed);
    void ReportRevenue(AdFormat format, const char* formatName, const PaidCallback& onPaid);

    std::shared_ptr<MediationSdk> sdk = Sdks::Current().mediation;
    Unit interstitial{AdFormat::Interstitial}, rewarded{AdFormat::Rewarded}, appOpen{AdFormat::AppOpen};
    std::string bannerAdUnitId;
    bool isShowingAds = false;
    bool isLoadedBanner = false;
    Callback<> onAdClose, onEarnReward, onFailEarnReward;
};

}  // namespace Rungs
