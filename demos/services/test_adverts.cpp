/*
 * Asks `AdMgr` for each kind of advert and logs the callbacks that come back, then registers these
 * requests as named methods. The callbacks capture nothing, so they do not depend on the component
 * still being there when an advert ends.
 */
#include "demos/services/test_adverts.h"

#include "engine/stored/type_registry.h"
#include "services/ads/ad_mgr.h"

namespace Rungs {

void TestAdverts::ShowInterstitial() {
    // A factor of 0 asks for no interval since the last advert.
    AdMgr::Instance().OnInterstitialView([] { Log::Info("Interstitial done"); }, 0);
}

void TestAdverts::ShowRewarded() {
    // The two callbacks tell a granted reward from a missing advert; the other adverts here pass
    // only one.
    AdMgr::Instance().OnRewardView([] { Log::Info("Reward granted"); },
                                   [] { Log::Info("No rewarded advert"); });
}

void TestAdverts::ShowAppOpen() {
    AdMgr::Instance().OnShowOpenAds([] { Log::Info("App-open advert done"); });
}

void TestAdverts::ReloadBanner() {
    AdMgr::Instance().OnReloadBanner();
}

void TestAdverts::HideBanner() {
    AdMgr::Instance().SetOnBannerView(false);
}

// Called from `RegisterDemos` with the other groups.
void RegisterServiceDemos(TypeRegistry& types) {
    types.Add<TestAdverts>("TestAdverts")
        .Method("ShowInterstitial", &TestAdverts::ShowInterstitial)
        .Method("ShowRewarded", &TestAdverts::ShowRewarded)
        .Method("ShowAppOpen", &TestAdverts::ShowAppOpen)
        .Method("ReloadBanner", &TestAdverts::ReloadBanner)
        .Method("HideBanner", &TestAdverts::HideBanner);
}

}  // namespace Rungs
