/*
 * Loads, shows and replaces the direct network's app-open advert and banner, and gathers their
 * revenue into reports. Once the SDK is ready, one of the two is requested at once and the other
 * after a delay. An app-open advert that closes or fails to show leads to the next load, and a
 * return to the foreground shows one if it is available. Paid events from both feed one stored
 * balance.
 */
#include "services/ads/admob_ads.h"

#include <algorithm>
#include <cmath>

#include "base/text/format.h"
#include "base/text/number_parse.h"
#include "data/prefs/pref_saver.h"
#include "engine/core/environment.h"
#include "engine/core/time.h"
#include "platform/preference_store.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_mgr.h"

namespace Rungs {
namespace {

constexpr double kAppOpenTimeoutHours = 4;
constexpr float kFirstLaunchAppOpenSeconds = 3;
constexpr float kLaterLaunchBannerSeconds = 3.5f;
constexpr float kSmallestReport = 0.01f;
constexpr const char* kRevenueKey = "adsRevenue";

/// Written with a point; a comma is read as one, whatever the device's region.
double UnreportedRevenue() {
    std::string text = Preferences().GetString(kRevenueKey, "0");
    std::ranges::replace(text, ',', '.');
    const double amount = TryParseNumber<double>(text).value_or(0);
    // A NaN or an infinity would spoil the sums built on it, so it counts as 0, like text that
    // does not parse.
    return std::isfinite(amount) ? amount : 0;
}

AdRequest CollapsibleRequest() {
    return {.extras = {{"collapsible", "bottom"}}};
}

}  // namespace

void AdmobAds::OnInit(bool isRemoveAds, PaidCallback paid, Callback<> onDelay) {
    const Ref<DirectAdUnits> units = DirectAdUnits::Load();
    idOpenAds = units->appOpen;
    idBanner = units->banner;
    onPaid = std::move(paid);

    const DirectAdSettings settings{
        .pauseBehindAdvertsOnIos = true, .eventsOnMainThread = true, .requestConfiguration = {}};
    // With adverts removed the SDK still starts, but with no ready callback and no app-state
    // listener, so nothing is requested here and onDelay does not run.
    if (isRemoveAds) return sdk->Initialize(settings, {});
    sdk->Initialize(settings, {this, [this, onDelay] { OnReady(onDelay); }});
    sdk->onAppStateChanged.Add({this, &AdmobAds::OnAppStateChanged});
}

void AdmobAds::OnReady(Callback<> onDelay) {
    // -1 is what an unset preference gives. A first launch asks for the banner now and the
    // app-open advert after 3 seconds; a later one asks for the app-open advert now and the banner
    // after 3.5. onDelay follows the second request, not its load.
    const bool isFirstLaunch = Preferences().GetInt("FirstOpen", -1) == -1;
    isFirstLaunch ? RequestFirstBanner() : RequestAndLoadAppOpenAd();

    const auto requestTheOther = [this, isFirstLaunch, onDelay] {
        isFirstLaunch ? RequestAndLoadAppOpenAd() : RequestFirstBanner();
        onDelay();
    };
    AdMgr::Instance().CallDeLayAction(isFirstLaunch ? kFirstLaunchAppOpenSeconds : kLaterLaunchBannerSeconds,
                                      {this, requestTheOther});
}

bool AdmobAds::IsAppOpenAdAvailable() const {
    return appOpenAd && appOpenAd->CanShow() && Now() < appOpenExpireTime;
}

void AdmobAds::OnShowAppOpenAds(Callback<> callback) {
    onAdClose = std::move(callback);
    ShowAppOpenAd();
}

void AdmobAds::ShowAppOpenAd() {
    // A copy, because a failure that is reported inside the call replaces the advert.
    if (const auto shown = appOpenAd; IsAppOpenAdAvailable()) shown->Show();
}

void AdmobAds::RequestAndLoadAppOpenAd() {
    DestroyAppOpenAd();
    sdk->LoadAppOpenAd(idOpenAds, CreateAdRequest(), {this, &AdmobAds::OnAppOpenLoaded});
}

void AdmobAds::DestroyAppOpenAd() {
    // The member is emptied before Destroy runs, so code called from inside it finds no advert.
    if (appOpenAd) std::exchange(appOpenAd, {})->Destroy();
}

void AdmobAds::OnAppOpenLoaded(const AppOpenLoadResult& result) {
    if (result.error) return numberRetryAppOpen.Failed({this, &AdmobAds::RequestAndLoadAppOpenAd});
    if (!result.ad) return;

    numberRetryAppOpen.Succeeded();
    appOpenAd = result.ad;
    // An advert loaded at 10:00 counts as available until just before 14:00.
    appOpenExpireTime = Now().AddHours(kAppOpenTimeoutHours);
    appOpenAd->onClosed.Add({this, &AdmobAds::OnAppOpenEnded});
    appOpenAd->onFailedToShow.Add({this, &AdmobAds::OnAppOpenEnded});
    appOpenAd->onPaid.Add(PaidListener("AppOpenAds"));
}

void AdmobAds::OnAppOpenEnded() {
    // Emptied before the call, so a callback runs once: an advert shown later on a return to the
    // foreground does not repeat it.
    std::exchange(onAdClose, {})();
    RequestAndLoadAppOpenAd();
}

void AdmobAds::OnAppStateChanged(AppState state) {
    Log::Info("App State is " + EnumName(state));
    if (state == AppState::Foreground) sdk->RunInNextUpdate({this, &AdmobAds::ShowAppOpenAd});
}

void AdmobAds::OnShowBanner() {
    if (bannerCollapse && !bannerCollapse->IsDestroyed()) bannerCollapse->Show();
}

void AdmobAds::OnHideBanner() {
    if (!bannerCollapse) return;
    bannerCollapse->Hide();
    std::exchange(bannerCollapse, {})->Destroy();
}

void AdmobAds::OnReloadBanner() {
    // Counted from the last load, not the last request, so a banner that fails to load does not
    // restart the wait.
    if (static_cast<float>(Time::Game()) - timeShowCollapse >= kBannerReloadSeconds)
        RequestBannerCollapseAd();
}

void AdmobAds::RequestFirstBanner() {
    if (PrefSaver::instance.BannerType() != "max") RequestBannerCollapseAd();
}

void AdmobAds::RequestBannerCollapseAd() {
    ReplaceBanner(BannerSize::AnchoredAdaptive, "banner_collapse");
    // Each new banner needs its own listener, added before Load so that the event cannot come too
    // early.
    bannerCollapse->onLoaded.Add({this, [this] { timeShowCollapse = static_cast<float>(Time::Game()); }});
    bannerCollapse->Load(CollapsibleRequest());
}

void AdmobAds::RequestBannerAd() {
    ReplaceBanner(BannerSize::Standard, "banner");
    bannerCollapse->Load(CollapsibleRequest());
    bannerCollapse->Hide();
}

void AdmobAds::ReplaceBanner(BannerSize size, const std::string& format) {
    if (bannerCollapse) bannerCollapse->Destroy();
    bannerCollapse = sdk->CreateBanner(idBanner, size);
    bannerCollapse->onPaid.Add(PaidListener(format));
}

Callback<const AdValue&> AdmobAds::PaidListener(std::string format) {
    // The format is held by value because the listener outlives this call.
    return {this,
            [this, format = std::move(format)](const AdValue& value) { OnAdPaid(value, format, "normal"); }};
}

void AdmobAds::OnAdPaid(const AdValue& adValue, const std::string& format, const std::string& unitName) {
    const double sum = UnreportedRevenue() + static_cast<double>(static_cast<float>(adValue.micros) / 1e6f);
    // With 0.004 held, an advert of 5000 micros adds 0.005, and the sum of 0.009 is only stored.
    // Another 5000 bring it to 0.014, which is reported whole.
    if (sum <= static_cast<double>(kSmallestReport))
        return Preferences().SetString(kRevenueKey, FormatValue(sum));

    // Cleared before the report, so that the amount is not counted again if onPaid throws.
    Preferences().SetString(kRevenueKey, "0");
    onPaid({.ad_source = "admob",
            .ad_unit_name = unitName,
            .ad_format = format,
            .revenue = sum,
            .currentcy = adValue.currencyCode});
}

}  // namespace Rungs
