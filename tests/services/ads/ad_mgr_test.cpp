/*
 * Drives the advert manager from a request to its callback, with scripted networks in place of
 * real ones. A case starts the manager, makes a request, fires the network's events by hand, then
 * compares the names collected in `heard` and the calls the scripts noted. Tests move game time
 * themselves, so the interval between interstitials can be checked on both sides of its limit.
 */
#include "services/ads/ad_mgr.h"

#include "engine/assets/scenes.h"
#include "platform/headless/headless_device.h"
#include "tests/services/services_test.h"

namespace Rungs {
namespace {

using enum AdFormat;

class AdMgrTest : public ServicesTest {
protected:
    static AdMgr& Ads() { return AdMgr::Instance(); }

    /// Afresh, with both networks ready and the game time at exactly 100.
    Ref<SceneObject> StartNetworks() {
        Restart();
        const Ref<SceneObject> managers = StartManagers();
        direct->becomeReady();
        // Starts from whatever time the first frames left, so the sum is 100. The skip also
        // outlasts the 3 to 3.5 seconds for which the direct network holds back its second
        // request, so an app-open load is waiting for Fill afterwards.
        Skip(100 - Time::Game());
        mediation->onInitialized.Invoke();
        mediation->TakeCalls();
        // `heard` belongs to the fixture and outlasts a restart, so names from an earlier round of
        // a loop have to go.
        TakeHeard();
        return managers;
    }

    void RequestInterstitial() {
        mediation->Fill(Interstitial);
        Ads().OnInterstitialView(Note("done"), 1);
    }
    void RequestReward() {
        mediation->Fill(Rewarded);
        Ads().OnRewardView(Note("earned"), Note("failed"));
    }
    std::shared_ptr<ScriptedAppOpenAd> RequestAppOpen() {
        const auto ad = direct->Fill();
        Ads().OnShowOpenAds(Note("done"));
        return ad;
    }
    // A refused request still has to answer at once, and a reward does so through its failure
    // callback. The two banner calls have no callback and must add no name.
    void ExpectEveryRequestRefused() {
        Ads().OnInterstitialView(Note("interstitial"), 1);
        Ads().OnRewardView(Note("earned"), Note("failed"));
        Ads().OnShowOpenAds(Note("app-open"));
        Ads().SetOnBannerView(true);
        Ads().OnReloadBanner();
        EXPECT_EQ(TakeHeard(), (Calls{"interstitial", "failed", "app-open"}));
        EXPECT_EQ(log.Take("Show AOA"), 1);
    }
};

TEST_F(AdMgrTest, RefusesRequestsUntilTheMediationNetworkHasStarted) {
    // Both formats are ready from the outset, so the refusals at 3.4 seconds come from the manager
    // still waiting for its start. By 3.5 seconds it accepts them.
    mediation->ready = {Interstitial, Rewarded};
    Ads();
    Skip(3.4);
    ExpectEveryRequestRefused();
    Skip(0.1);
    EXPECT_TRUE(Ads().IsRewardReady());
    EXPECT_TRUE(Ads().IsCanShowInter());
}

TEST_F(AdMgrTest, RefusesEveryRequestWithoutItsConfiguration) {
    WriteAsset("AdConfig.json", "{");
    mediation->ready = {Interstitial, Rewarded};
    Ads();
    EXPECT_EQ(log.Take(LogKind::Exception, "AdConfig"), 1);
    // Well past the 3.5 seconds a normal start takes, so the refusals are not just a matter of
    // waiting longer.
    Skip(10);
    ExpectEveryRequestRefused();
}

TEST_F(AdMgrTest, ShowsAnInterstitialOnlyAfterTheIntervalTimesTheFactor) {
    const struct {
        float factor;
        double waited;
        bool shown;
    } cases[] = {{2, 60, false},  {2, 60.5, true},      {1, 30, false},
                 {1, 30.1, true}, {0.75f, 22.5, false}, {0.75f, 22.6, true}};
    for (const auto& [factor, waited, shown] : cases) {
        SCOPED_TRACE(waited);
        StartNetworks();
        RequestInterstitial();
        // The advert opens at 100 and closes at 107. If the interval ran from the opening, a wait
        // of 30 seconds would count as 37 and the next advert would come too early.
        Skip(7);
        mediation->Events(Interstitial).onHidden.Invoke();
        mediation->Fill(Interstitial);
        mediation->TakeCalls();
        TakeHeard();

        Skip(waited);
        // The query takes no factor and compares with a plain 30 seconds. After 60 seconds it says
        // yes, while a request with factor 2 is still refused because 60 does not exceed 2 * 30.
        EXPECT_EQ(Ads().IsCanShowInter(), waited > 30);
        Ads().OnInterstitialView(Note("done"), factor);
        EXPECT_EQ(mediation->TakeCalls(), shown ? Calls{"show house-interstitial"} : Calls());
        // A refused request runs its callback at once; a shown advert holds it until the advert
        // ends.
        EXPECT_EQ(heard.empty(), shown);
    }
}

TEST_F(AdMgrTest, EachEndingRunsItsCallbackAndSomeStartTheInterval) {
    // The closures reach `mediation` through `this` when they are played, because the restart
    // before each case replaces it. Events are passed as member pointers for the same reason, and
    // the fold fires them in argument order.
    const auto rewardEnds = [this](auto... events) {
        return [this, events...] {
            RequestReward();
            ((mediation->Events(Rewarded).*events).Invoke(), ...);
        };
    };
    const auto interstitialEnds = [this](auto event) {
        return [this, event] {
            RequestInterstitial();
            (mediation->Events(Interstitial).*event).Invoke();
        };
    };
    const auto returnToForeground = [this] {
        const auto ad = direct->Fill();
        direct->onAppStateChanged.Invoke(AppState::Foreground);
        direct->nextUpdate();
        ad->onClosed.Invoke();
    };
    const struct {
        const char* name;
        Callback<> play;
        Calls heard;
        bool startsInterval;
    } cases[] = {
        {"interstitial closed", interstitialEnds(&AdEvents::onHidden), {"done"}, true},
        {"interstitial failed", interstitialEnds(&AdEvents::onDisplayFailed), {"done"}, true},
        {"no interstitial", [this] { Ads().OnInterstitialView(Note("done"), 1); }, {"done"}, false},
        {"reward repeated",
         rewardEnds(&AdEvents::onRewardReceived, &AdEvents::onRewardReceived, &AdEvents::onHidden),
         {"earned"},
         true},
        {"reward after closing",
         rewardEnds(&AdEvents::onHidden, &AdEvents::onRewardReceived),
         {"earned"},
         true},
        {"rewarded closed early", rewardEnds(&AdEvents::onHidden), {}, false},
        {"rewarded failed", rewardEnds(&AdEvents::onDisplayFailed), {"failed"}, false},
        {"app-open closed", [this] { RequestAppOpen()->onClosed.Invoke(); }, {"done"}, true},
        {"app-open failed", [this] { RequestAppOpen()->onFailedToShow.Invoke(); }, {"done"}, true},
        {"no app-open", [this] { Ads().OnShowOpenAds(Note("done")); }, {"done"}, false},
        {"return to the foreground", returnToForeground, {}, false},
    };
    for (const auto& ending : cases) {
        StartNetworks();
        ending.play();
        EXPECT_EQ(heard, ending.heard) << ending.name;
        // With an advert loaded, only the interval can still make the answer no.
        mediation->Fill(Interstitial);
        EXPECT_EQ(Ads().IsCanShowInter(), !ending.startsInterval) << ending.name;
    }
}

TEST_F(AdMgrTest, PassesRevenueOnToAnalytics) {
    StartNetworks();
    mediation->Events(Rewarded).onRevenuePaid.Invoke(0.002);
    const std::vector<EventParameter> parameters = {{"ad_platform", "android"}, {"ad_source", "applovin_max"},
                                                    {"ad_unit_name", "normal"}, {"ad_format", "Reward"},
                                                    {"value", 0.002},           {"currency", "USD"}};
    EXPECT_EQ(analytics->events, (std::vector<ScriptedAnalytics::Event>{{"Daily_Ads_Revenue", parameters},
                                                                        {"ad_impression", parameters}}));
}

TEST_F(AdMgrTest, DropsAnswersAndDelayedCallsOnceItIsGone) {
    const Ref<SceneObject> managers = StartNetworks();
    RequestReward();
    Ads().CallDeLayAction(1, Note("delayed"));
    direct->TakeCalls();
    mediation->TakeCalls();

    DestroyImmediate(managers);
    // A failed load is normally retried after 2 seconds and a second one after 4, so 5 seconds a
    // round would reveal either retry. The skip also passes the delayed call due after 1 second.
    for (int round = 0; round < 2; ++round) {
        mediation->Events(Rewarded).onRewardReceived.Invoke();
        mediation->Events(Interstitial).onHidden.Invoke();
        direct->FailLoad();
        Skip(5);
    }
    EXPECT_EQ(heard, Calls());
    EXPECT_EQ(direct->calls, Calls());
    EXPECT_EQ(mediation->calls, Calls());
}

TEST_F(AdMgrTest, TheFirstScenesManagerOutlastsASceneLoad) {
    WriteAsset("Scenes/Next.json", R"({"children": []})");
    StartNetworks();
    Ads().CallDeLayAction(1, Note("delayed"));
    Scenes::LoadAsync("Next");
    RunSeconds(1.1);
    EXPECT_EQ(heard, Calls{"delayed"});
}

TEST_F(AdMgrTest, RepeatsAReloadWhileOnANetwork) {
    Ads().CallReloadActionWithInternet(Note("reload"), 2);
    ExpectCallAfter(2, heard, "reload");
    TakeHeard();
    GetPlatform().FakeDevice().networkReachable = false;
    // The turn due at 4 seconds is dropped, not saved up: once the network is back, the next call
    // comes at 6 seconds.
    Skip(2);
    EXPECT_EQ(heard, Calls());
    GetPlatform().FakeDevice().networkReachable = true;
    ExpectCallAfter(2, heard, "reload");
}

}  // namespace
}  // namespace Rungs
