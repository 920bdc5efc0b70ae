/*
 * Runs the real ad manager on house adverts: a request puts up a card that halts the game, and
 * closing the card gives the game back and reports to the caller. Time is driven by hand, since
 * loading, rewards and banners depend on it. SetUp starts the managers and waits until the formats
 * are loaded; tests that change assets, preferences or houseAdverts start everything again so that
 * the change takes effect.
 */
#include "engine/assets/scenes.h"
#include "engine/audio/audio.h"
#include "engine/core/environment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/usable_area.h"
#include "offline/adverts/house_card.h"
#include "platform/preference_store.h"
#include "services/ads/ad_mgr.h"
#include "tests/offline/offline_test.h"

namespace Rungs {
namespace {

class HouseAdvertTest : public OfflineTest {
protected:
    void SetUp() override { StartManagers(); }

    static AdMgr& Ads() { return AdMgr::Instance(); }
    static std::size_t Cards() { return FindComponents<HouseCard>().size(); }
    static std::size_t Banners() {
        return std::ranges::count_if(FindComponents<Canvas>(), [](const Ref<Canvas>& canvas) {
            return canvas->IsActiveAndEnabled() && canvas->Object().Name() == "House Banner";
        });
    }

    void RequestReward() {
        Ads().OnRewardView([this] { ++rewards; }, [this] { ++failures; });
    }
    void Close() { Tap(BoxOf("buttonClose").Center()); }
    // Plays a trip to the background. The clock moves on while the engine is paused, and the two
    // frames afterwards let the card appear that greets the return.
    void Minimise(double seconds) {
        GetEngine().SetPaused(true);
        GetPlatform().GetClock().Advance(seconds);
        GetEngine().SetPaused(false);
        RunFrames(2);
    }

    int rewards = 0, failures = 0;
};

TEST_F(HouseAdvertTest, ACardHoldsTheGameUntilItIsClosed) {
    int taps = 0;
    // The button fills the screen and sorts very high, so a tap that the card let through would be
    // counted.
    Show(R"({"name": "Under", "UiRect": {"anchor": "Stretch"}, "Button": {},
             "Canvas": {"overrideSorting": true, "sortingLayer": "Foreground", "sortingOrder": 30000}})");
    The<Button>("Under").onClick.AddListener([&] { ++taps; });
    Time::SetScale(0.5f);
    bool doneWithGameRunning = false;
    // Looks from inside the callback: the scale must be back at the game's own 0.5, not at 1, and
    // the sound on again, before the caller is told.
    Ads().OnInterstitialView([&] { doneWithGameRunning = Time::Scale() == 0.5f && !Audio::IsPaused(); }, 1);

    const double before = Time::Game();
    Tap({0, 0});
    Tap({-535, 900});
    RunSeconds(2);
    EXPECT_EQ(Time::Game(), before);
    EXPECT_TRUE(Audio::IsPaused());
    EXPECT_FALSE(doneWithGameRunning);

    Close();
    EXPECT_TRUE(doneWithGameRunning);
    EXPECT_EQ(taps, 0);
    RunSeconds(1);
    EXPECT_EQ(Cards(), 0u) << "closing is no return to the foreground";
    Tap({0, 0});
    EXPECT_EQ(taps, 1);
}

TEST_F(HouseAdvertTest, TheRewardTakesFiveSecondsOfWatching) {
    RequestReward();
    RunSeconds(4.8);
    Close();
    RunSeconds(1);
    EXPECT_EQ(rewards, 0);

    // Watching starts from nothing: neither the 4.8 seconds of the closed card nor the 60 in the
    // background count. 4.4 seconds are too few, 4.4 + 0.7 = 5.1 are enough, and the reward comes
    // before the card is closed.
    RequestReward();
    Minimise(60);
    RunSeconds(4.4);
    EXPECT_EQ(rewards, 0);
    RunSeconds(0.7);
    EXPECT_EQ(rewards, 1);
    Close();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(HouseAdvertTest, RestoringTheWindowShowsACardButTwoNeverStack) {
    Minimise(1);
    EXPECT_EQ(Cards(), 1u);

    bool interstitialDone = false;
    Minimise(1);
    // With a card up already, the reward reports a failure, but the interstitial reports that it
    // is done, so a caller that waits for it can go on.
    RequestReward();
    Ads().OnInterstitialView([&] { interstitialDone = true; }, 1);
    EXPECT_EQ(Cards(), 1u);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(interstitialDone);

    Close();
    RunSeconds(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Ads().IsRewardReady());
    EXPECT_TRUE(Ads().IsAppOpenAdsReady());
}

TEST_F(HouseAdvertTest, ACardAndTheBannerOutlastASceneLoad) {
    WriteAsset("Scenes/Next.json", R"({"children": []})");
    bool done = false;
    Ads().OnShowOpenAds([&] { done = true; });
    Scenes::LoadAsync("Next");
    RunFrames(3);
    Close();
    EXPECT_TRUE(done);
    EXPECT_EQ(Banners(), 1u);
}

TEST_F(HouseAdvertTest, NoScreenMovesWhenABannerComesOrGoes) {
    const float height = BoxOf("Strip").Size().y;
    for (const bool isFirstLaunch : {true, false}) {
        SCOPED_TRACE(isFirstLaunch);
        if (!isFirstLaunch) Preferences().SetInt("FirstOpen", 1);
        // StartManagers would run 4.2 seconds and so pass over the first one, where the launches
        // differ: the first launch has its banner by then, a later one gets it within the next 34
        // seconds.
        Restart("First");
        const auto expectBannersAfter = [&](double seconds, std::size_t count) {
            for (const double end = Time::Game() + seconds; Time::Game() < end; RunFrames())
                ASSERT_EQ(ReservedBottomStrip(), height) << Time::Game();
            EXPECT_EQ(Banners(), count) << Time::Game();
        };
        expectBannersAfter(1, isFirstLaunch ? 1 : 0);
        expectBannersAfter(34, 1);
        Ads().OnReloadBanner();
        expectBannersAfter(1, 1);
        Ads().SetOnBannerView(false);
        expectBannersAfter(1, 0);
    }
}

TEST_F(HouseAdvertTest, AFormatWithoutAUnitIsNeverFilled) {
    constexpr const char* kAll =
        R"("Android_Banner": "b", "Android_Inter": "i", "Android_Reward": "r", "Android_AppOpenAds": "a")";
    constexpr const char* kBoth = R"("appOpen": "a", "banner": "b")";
    // Banner and app open card need a unit in both files, as the third and fourth rows show;
    // interstitial and reward need one in AdConfig alone. The letters in filled follow the order
    // of the checks below: b, i, r, a.
    const struct {
        std::string config, directUnits;
        bool houseAdverts;
        std::string filled;
    } cases[] = {{kAll, kBoth, true, "bira"},
                 {kAll, kBoth, false, ""},
                 {"", kBoth, true, ""},
                 {kAll, "", true, "ir"},
                 {R"("Android_Banner": "b", "Android_Reward": "r")", kBoth, true, "br"},
                 {R"("Android_Banner": "b", "Android_Inter": "i")", kBoth, true, "bi"}};
    for (const auto& row : cases) {
        WriteAsset("AdConfig.json", "{" + row.config + "}");
        WriteAsset("DirectAdUnits.json", "{" + row.directUnits + "}");
        // Has to be set before the start, because Register passes it on.
        houseAdverts = row.houseAdverts;
        StartManagers();
        std::string filled;
        if (Banners() > 0) filled += 'b';
        if (Ads().IsCanShowInter()) filled += 'i';
        if (Ads().IsRewardReady()) filled += 'r';
        if (Ads().IsAppOpenAdsReady()) filled += 'a';
        EXPECT_EQ(filled, row.filled) << row.config << " / " << row.directUnits;
        EXPECT_EQ(ReservedBottomStrip() > 0, Banners() > 0) << row.config << " / " << row.directUnits;
    }
}

}  // namespace
}  // namespace Rungs
