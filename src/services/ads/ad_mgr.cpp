/*
 * Routes advert requests to two back ends and keeps a time gate for interstitials. Creation starts
 * the direct network at once and the mediation network after a delay; until then interstitial and
 * reward requests take their refusal path. A full-screen request that finds its advert ready
 * passes on the caller's callback, wrapped so that it also stamps the time for the gate.
 */
#include "services/ads/ad_mgr.h"

#include "engine/core/environment.h"
#include "engine/essentials.h"
#include "platform/device/device_services.h"
#include "services/ads/ad_config.h"
#include "services/ads/admob_ads.h"
#include "services/ads/applovin_ads.h"
#include "services/analytics/analytics_mgr.h"

namespace Rungs {
namespace {

constexpr int kSecondsBetweenAdverts = 30;
constexpr float kMediationStartSeconds = 3.5f;

void ReportRevenue(const AdRevenueParam& report) {
    AnalyticsMgr::Instance().OnAdRevenue(report);
}

template <class BackEnd>
void StartBackEnd(std::unique_ptr<IAd>& backEnd) {
    backEnd = std::make_unique<BackEnd>();
    backEnd->OnInit(false, ReportRevenue, {});
}

}  // namespace

void AdMgr::OnInit(const Callback<>&) {
    // Called for its throw: as it stands first, a missing asset stops the start before a timer or
    // a back end exists.
    AdConfig::Load();
    timeDelayAds = kSecondsBetweenAdverts;
    CallDeLayAction(kMediationStartSeconds, [this] { StartBackEnd<ApplovinAds>(ad); });
    StartBackEnd<AdmobAds>(adAOA);
}

void AdMgr::OnDestroy() {
    // Not freed yet: one of them may be on the stack.
    if (adAOA) adAOA->Retire();
    if (ad) ad->Retire();
}

bool AdMgr::CanShowInter(float delayExtra) const {
    const auto now = static_cast<float>(Time::Game());
    // With a last stamp at 100 s and a factor of 1, 130 s is still refused and 130.5 s passes; a
    // factor of 0.5 moves the limit to 115 s. Before the first stamp the gate is open.
    if (timeShowAd && now <= *timeShowAd + static_cast<float>(timeDelayAds) * delayExtra) return false;
    return ad && ad->IsInterReady();
}

Callback<> AdMgr::ThenStamp(Callback<> callback) {
    // The time is read when the callback runs, not at the request. Refused requests and failed
    // rewards bypass this, so they do not lengthen the wait.
    return [this, callback = std::move(callback)] {
        callback();
        timeShowAd = static_cast<float>(Time::Game());
    };
}

void AdMgr::OnInterstitialView(Callback<> onShowAdCompleted, float delayExtra) {
    if (!CanShowInter(delayExtra)) return onShowAdCompleted();
    ad->OnShowInter(ThenStamp(std::move(onShowAdCompleted)));
}

void AdMgr::OnRewardView(Callback<> onRewardSuccess, Callback<> onRewardFail) {
    if (!IsRewardReady()) return onRewardFail();
    ad->OnShowReward(ThenStamp(std::move(onRewardSuccess)), std::move(onRewardFail));
}

void AdMgr::OnShowOpenAds(Callback<> onHiddenAppOpenAds) {
    Log::Info("Show AOA");
    if (!IsAppOpenAdsReady()) return onHiddenAppOpenAds();
    adAOA->OnShowAppOpenAds(ThenStamp(std::move(onHiddenAppOpenAds)));
}

void AdMgr::SetOnBannerView(bool shown) {
    if (adAOA) shown ? adAOA->OnShowBanner() : adAOA->OnHideBanner();
}

void AdMgr::OnReloadBanner() {
    if (adAOA) adAOA->OnReloadBanner();
}

Routine AdMgr::DelayAction(float time, Callback<> callback) {
    co_await GameSeconds(time);
    callback();
}

void AdMgr::CallDeLayAction(float time, Callback<> callback) {
    StartRoutine(DelayAction(time, std::move(callback)));
}

Routine AdMgr::ReloadAction(Callback<> callback, int timeReload) {
    for (;;) {
        // The wait comes first, so nothing is called at the start; a round without a network is
        // skipped, not made up.
        co_await GameSeconds(timeReload);
        if (CurrentPlatform().GetDevice().IsNetworkReachable()) callback();
    }
}

void AdMgr::CallReloadActionWithInternet(Callback<> callback, int timeReload) {
    StartRoutine(ReloadAction(std::move(callback), timeReload));
}

}  // namespace Rungs
