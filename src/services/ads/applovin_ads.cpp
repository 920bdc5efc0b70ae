/*
 * Starts the mediation network, then keeps every started full-screen format loaded through the
 * network's events. A showing parks the caller's callbacks in members; the event that ends it
 * takes the matching one out, runs it and loads the next advert. Interstitial and app-open adverts
 * share one such member, and all three full-screen formats share the flag that marks a showing in
 * progress.
 */
#include "services/ads/applovin_ads.h"

#include <utility>

#include "services/ads/ad_config.h"
#include "services/ignore_errors.h"

namespace Rungs {

void ApplovinAds::OnInit(bool isRemoveAds, PaidCallback onPaid, Callback<>) {
    std::string maxSdkKey;
    AdConfig::Load()->OnChangeAdsConfig(bannerAdUnitId, interstitial.adUnitId, rewarded.adUnitId,
                                        appOpen.adUnitId, maxSdkKey);
    // May run after `OnInit` has returned, so it holds copies of the arguments. It is subscribed
    // before `Initialize`, so that an early answer is not missed.
    const auto startFormats = [this, isRemoveAds, onPaid] {
        if (!isRemoveAds) {
            InitializeInterstitialAds(onPaid);
            InitializeBannerAds(onPaid);
        }
        InitializeRewardedAds(onPaid);
    };
    sdk->onInitialized.Add({this, startFormats});
    sdk->SetSdkKey(maxSdkKey);
    sdk->Initialize();
}

void ApplovinAds::InitializeInterstitialAds(const PaidCallback& onPaid) {
    ReportRevenue(AdFormat::Interstitial, "inter", onPaid);
    KeepLoaded(interstitial, {this, &ApplovinAds::LoadInterstitial}, &onAdClose, &onAdClose);
}

void ApplovinAds::InitializeRewardedAds(const PaidCallback& onPaid) {
    ReportRevenue(AdFormat::Rewarded, "Reward", onPaid);
    // The member is emptied before the call, so a second reward event for the same showing cannot
    // pay twice.
    const auto earn = [this] { std::exchange(onEarnReward, {})(); };
    sdk->Events(AdFormat::Rewarded).onRewardReceived.Add({this, earn});
    KeepLoaded(rewarded, {this, &ApplovinAds::LoadRewardedAd}, nullptr, &onFailEarnReward);
}

void ApplovinAds::InitializeAppOpen(const PaidCallback& onPaid) {
    ReportRevenue(AdFormat::AppOpen, "AppOpenAds", onPaid);
    KeepLoaded(appOpen, {this, &ApplovinAds::LoadAppOpen}, &onAdClose, &onAdClose);
}

void ApplovinAds::InitializeBannerAds(const PaidCallback& onPaid) {
    // A second call would otherwise subscribe again and create the banner again.
    if (std::exchange(isLoadedBanner, true)) return;
    ReportRevenue(AdFormat::Banner, "banner", onPaid);
    sdk->CreateBanner(bannerAdUnitId);
    sdk->SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", "true");
    sdk->SetBannerBackgroundColor(bannerAdUnitId, {0, 0, 0, 1});
}

void ApplovinAds::KeepLoaded(Unit& unit, const Callback<>& load, Callback<>* whenHidden,
                             Callback<>* whenDisplayFailed) {
    const auto ending = [this, &load](Callback<>* completion) {
        // The flag falls first, so the callback already sees the showing as over. The member is
        // emptied before the call, so a callback that shows another advert can store its own there
        // without losing it.
        return Callback<>(this, [this, load, completion] {
            isShowingAds = false;
            if (completion) std::exchange(*completion, {})();
            load();
        });
    };
    AdEvents& events = sdk->Events(unit.format);
    events.onLoaded.Add({this, [&unit] { unit.retryAttempt.Succeeded(); }});
    events.onLoadFailed.Add({this, [&unit, load] { IgnoreErrors([&] { unit.retryAttempt.Failed(load); }); }});
    events.onHidden.Add(ending(whenHidden));
    events.onDisplayFailed.Add(ending(whenDisplayFailed));
    load();
}

// `formatName` is kept as a bare pointer and must outlive the subscription; the callers pass
// literals.
void ApplovinAds::ReportRevenue(AdFormat format, const char* formatName, const PaidCallback& onPaid) {
    const auto report = [formatName, onPaid](double revenue) {
        onPaid(
            {.ad_source = "applovin_max", .ad_format = formatName, .revenue = revenue, .currentcy = "USD"});
    };
    sdk->Events(format).onRevenuePaid.Add({this, report});
}

void ApplovinAds::LoadRewardedAd() {
    IgnoreErrors([this] {
        if (!IsRewardReady()) sdk->Load(rewarded.format, rewarded.adUnitId);
    });
}

void ApplovinAds::OnShowReward(Callback<> onEarn, Callback<> onFail) {
    if (!IsRewardReady()) return onFail();
    // Both are overwritten at every showing, because an advert closed early leaves both filled and
    // an earned one leaves `onFail`.
    onEarnReward = std::move(onEarn);
    onFailEarnReward = std::move(onFail);
    Show(rewarded);
}

void ApplovinAds::ShowOrComplete(const Unit& unit, Callback<> callback) {
    if (!IsReady(unit)) return callback();
    onAdClose = std::move(callback);
    Show(unit);
}

void ApplovinAds::Show(const Unit& unit) {
    isShowingAds = true;
    sdk->Show(unit.format, unit.adUnitId);
}

}  // namespace Rungs
