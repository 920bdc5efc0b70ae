/*
 * Checks when a loading screen lets a scene in, how long it stays and what it reports. A request
 * opens the screen if needed, may wait for an app-open advert, loads the scene and closes the
 * screen again. The fixture installs OneAdvert as the advert network, so an advert arrives and
 * closes only when a test makes it. Durations are measured by running frames until a condition
 * holds, with two empty scenes as targets.
 */
#include "presentation/loading/scene_transitioner.h"

#include "engine/assets/scenes.h"
#include "engine/core/environment.h"
#include "platform/preference_store.h"
#include "presentation/progress/progressor.h"
#include "rx/stream/subscribe_extension.h"
#include "services/register.h"
#include "services/sdk/sdks.h"
#include "tests/presentation/window/window_fixture.h"

namespace Rungs::Brask::SceneTransitionerSystem {
namespace {

/// A network whose app-open advert arrives, and is closed, when the test says so.
struct OneAdvert final : DirectAdSdk {
    struct Advert final : AppOpenAd {
        bool CanShow() const override { return true; }
        void Show() override { shown = true; }
        void Destroy() override {}
        bool shown = false;
    };

    void Initialize(const DirectAdSettings&, Callback<> onReady) override { onReady(); }
    // Keeps the callback without answering, so a request stays pending until Arrive is called. A
    // test that never calls Arrive sees the full wait.
    void LoadAppOpenAd(const std::string&, const AdRequest&,
                       Callback<const AppOpenLoadResult&> onResult) override {
        deliver = onResult;
    }
    // Needs an earlier LoadAppOpenAd, which is what sets `deliver`. The empty second member means
    // that there was no error.
    void Arrive() { deliver({advert, std::nullopt}); }

    std::shared_ptr<Advert> advert = std::make_shared<Advert>();
    Callback<const AppOpenLoadResult&> deliver;
};

class SceneTransitionerTest : public WindowSystem::WindowTest {
protected:
    void Register(TypeRegistry& types) override {
        WindowTest::Register(types);
        RegisterServices(types);
        // The network goes in after the services are registered and before a test asks for a
        // screen.
        Sdks::Current().directAds = network;
    }

    void SetUp() override {
        // The scenes are empty, so the measured times come from the screen's own waits and not
        // from loading.
        WriteAsset("Scenes/A.json", R"({"children": []})");
        WriteAsset("Scenes/B.json", R"({"children": []})");
        WindowTest::SetUp();
        Preferences().SetInt("FirstOpen", 1);
    }

    // Makes a screen that is open from the start, unlike one that Default creates on demand and
    // that has to open first.
    static SceneTransitioner& BootScreen() {
        return *Instantiate(Assets::Require<Template>("Loading/Boot Screen"))
                    ->GetComponent<SceneTransitioner>();
    }

    /// At most 10.
    double SecondsUntil(const std::function<bool()>& condition) {
        // Giving up returns about 10, which is outside the ranges the tests accept, so a condition
        // that never holds fails the test instead of hanging it.
        const double start = Time::Real();
        while (!condition() && Time::Real() < start + 10) RunFrames();
        return Time::Real() - start;
    }
    double SecondsUntilScene(const std::string& name) {
        return SecondsUntil([&] { return Scenes::ActiveName() == name; });
    }
    double SecondsUntilClosed(SceneTransitioner& screen) {
        // The window is fetched once and held by the lambda, because the screen may be destroyed
        // while it closes. A window that is gone counts as closed.
        return SecondsUntil([window = screen.GetWindow()] { return !window || window->IsClosed(); });
    }

    std::shared_ptr<OneAdvert> network = std::make_shared<OneAdvert>();
};

TEST_F(SceneTransitionerTest, OnlyTheFirstOpeningWaitsForAnAdvert) {
    SceneTransitioner& screen = *SceneTransitioner::Default();
    std::vector<float> progress;
    screen.InstanceEvent().onProgressChanged.AddListener([&](float value) { progress.push_back(value); });
    screen.LoadSceneAsync("A");
    // The advert never arrives, so the load starts when the default wait of 3.5 seconds is over,
    // counted from the moment the screen has opened.
    EXPECT_NEAR(SecondsUntilScene("A"), screen.GetWindow()->OpenDuration() + 3.5, 0.1);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(std::vector(progress.end() - 3, progress.end()), testing::ElementsAre(0.6f, 0.9f, 1));
    SecondsUntilClosed(screen);

    // The 5 seconds asked for have no effect, as the one wait was used up by the first opening.
    // The same screen is reused, and its bar has to start from 0 again.
    screen.LoadSceneAsyncStart("B", 5);
    EXPECT_EQ(screen.GetProgressor()->AnimateProgress(), 0);
    EXPECT_NEAR(SecondsUntilScene("B"), screen.GetWindow()->OpenDuration(), 0.1);
}

TEST_F(SceneTransitionerTest, AScreenThatIsOpenWaitsAsLongAsItIsTold) {
    // An empty `wait` selects LoadSceneAsync, which on a screen that is already open does not wait
    // at all; the 3.5 seconds belong to a screen that had to open.
    for (const auto& [wait, expected] :
         {std::pair<std::optional<float>, double>{{}, 0}, {0, 0}, {4.5f, 4.5}}) {
        // Each case needs a new start, since only the first opening waits.
        Restart();
        SceneTransitioner& screen = BootScreen();
        EXPECT_EQ(SceneTransitioner::Default().Get(), &screen);
        wait ? screen.LoadSceneAsyncStart("A", *wait) : screen.LoadSceneAsync("A");
        EXPECT_NEAR(SecondsUntilScene("A"), expected, 0.1);
        EXPECT_LT(SecondsUntilClosed(screen), 1);
    }
}

TEST_F(SceneTransitionerTest, AnAdvertThatArrivesIsShownAndTheLoadFollowsIt) {
    BootScreen().LoadSceneAsyncStart("A", 4.5f);
    RunSeconds(1);
    network->Arrive();
    RunFrames(2);
    EXPECT_TRUE(network->advert->shown);
    // Seven seconds have now passed, more than the 4.5 allowed. Once the advert is on show the
    // limit no longer counts, and the load hangs on its closing alone.
    RunSeconds(6);
    EXPECT_EQ(Scenes::ActiveName(), "");
    network->advert->onClosed.Invoke();
    EXPECT_LT(SecondsUntilScene("A"), 0.1);
}

TEST_F(SceneTransitionerTest, AMinimumDurationHoldsForTheRequestBeforeIt) {
    SceneTransitioner& screen = BootScreen();
    screen.LoadSceneAsync("A");
    // The duration has to be set after the request it is meant for. Set before a request, as for B
    // below, it is lost and the screen closes at its usual pace.
    screen.SetMinDuration(3);
    EXPECT_NEAR(SecondsUntilClosed(screen), 3 + screen.GetWindow()->CloseDuration(), 0.1);

    screen.SetMinDuration(3);
    screen.LoadSceneAsync("B");
    EXPECT_LT(SecondsUntilClosed(screen), 2);
}

TEST_F(SceneTransitionerTest, AHeldSceneWaitsUntilItIsAllowedIn) {
    SceneTransitioner& screen = BootScreen();
    screen.LoadSceneAsync("A", false);
    RunSeconds(3);
    // The bar fills up although the scene is held, so a full bar does not mean that the scene is
    // active.
    EXPECT_EQ(screen.GetProgressor()->AnimateProgress(), 1);
    EXPECT_EQ(Scenes::ActiveName(), "");

    screen.SetAllowSceneActivation();
    // The scene is in while the screen still covers it; closing begins on the tenth frame after
    // permission.
    RunFrames(9);
    EXPECT_EQ(Scenes::ActiveName(), "A");
    EXPECT_TRUE(screen.GetWindow()->IsOpened());
    RunFrames();
    EXPECT_TRUE(screen.GetWindow()->IsClosing());
}

TEST_F(SceneTransitionerTest, ListenersAreCalledInOrderAndAFailingOneStopsNoOther) {
    SceneTransitioner& screen = BootScreen();
    // `who` is kept as a bare pointer, which is fine for the string literals passed here but not
    // for a temporary string.
    const auto note = [this](const char* who) {
        return [this, who](const std::string& scene) { heard += who + scene + " "; };
    };
    // Listeners are added in the reverse of the order expected, so the result cannot come from the
    // order of adding. The screen's own events go before the shared ones, and within each the
    // lasting listeners go before those called once.
    SceneTransitioner::EventOnce().onLoadStart.Add(note("allOnce"));
    SceneTransitioner::Event().onLoadStart.Add(note("all"));
    screen.InstanceEventOnce().onLoadStart.Add([](const std::string&) { throw ArgumentError("listener"); });
    screen.InstanceEventOnce().onLoadStart.Add(note("once"));
    screen.InstanceEvent().onLoadStart.AddListener(note("own"));
    screen.InstanceEvent().onLoadDone.AddListener(note("done"));
    screen.InstanceEvent().onTransitionEnd.AddListener(note("end"));
    // The shared event outlives the screen, so this subscription is tied to the screen's lifetime.
    SubscribeExtension::SubscribeUntilDestroy(SceneTransitioner::Event().onTransitionStart, note("start"),
                                              &screen);
    for (const char* scene : {"A", "B"}) {
        screen.LoadSceneAsync(scene);
        SecondsUntilClosed(screen);
    }
    // There is no "startA", because the boot screen is already open for A; for B it has to open
    // again. The listeners called once are missing in the second round. "onceA" shows that the
    // exception thrown just before it was logged and passed over.
    EXPECT_EQ(Heard(), "ownA onceA allA allOnceA doneA endA startB ownB allB doneB endB ");
    EXPECT_EQ(log.Take("listener"), 1);
}

TEST_F(SceneTransitionerTest, AMissingSceneIsNamedAndTheScreenClosesAndWorksAgain) {
    SceneTransitioner& screen = BootScreen();
    // This listener is used up by its first call. Had the failed load raised onLoadDone, `heard`
    // would be "Nowhere" and A would go unrecorded.
    screen.InstanceEventOnce().onLoadDone.Add([this](const std::string& scene) { heard = scene; });
    screen.LoadSceneAsync("Nowhere");
    EXPECT_LT(SecondsUntilClosed(screen), 1);
    EXPECT_EQ(log.Take("Nowhere"), 1);
    screen.LoadSceneAsync("A");
    SecondsUntilClosed(screen);
    EXPECT_EQ(Heard(), "A");
}

TEST_F(SceneTransitionerTest, OnlyOneDefaultScreenStays) {
    const Ref<SceneTransitioner> first = &BootScreen(), second = &BootScreen();
    // A screen with `isDefault` false does not compete for the default place, so the log below has
    // one entry, for `second`.
    const auto once =
        InstantiateJson(R"({"include": "Loading/Boot Screen", "SceneTransitioner": {"isDefault": false}})");
    once->GetComponent<SceneTransitioner>()->LoadSceneAsync("A");
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(log.Take("Chỉ được có 1 SceneTransitioner Default"), 1);
    SecondsUntilScene("A");
    // The extra screen survives until it has closed over the new scene and is then destroyed,
    // while the default one is kept for reuse.
    EXPECT_TRUE(once);
    RunSeconds(2);
    EXPECT_FALSE(once);
    EXPECT_EQ(SceneTransitioner::Default(), first);
}

TEST_F(SceneTransitionerTest, WithoutATemplateTheSampleServesAndWithoutThatItIsAnError) {
    // These settings name no template, so Default falls back to the sample and logs that it did.
    WriteAsset("Brask/Scene Transitioner Setting.json", R"({"$type": "SceneTransitionerSetting"})");
    EXPECT_EQ(SceneTransitioner::Default()->Object().Name(), "Scene Transitioner Sample");
    EXPECT_EQ(log.Take("You are using Scene Transitioner Sample"), 1);

    // An empty sample has no SceneTransitioner to offer. The restart drops the screen that Default
    // made above, which would otherwise be returned again.
    WriteAsset("Brask/SceneTransitionerSample/Scene Transitioner Sample.json", "{}");
    Restart();
    EXPECT_THROW(SceneTransitioner::Default(), AssetError);
    EXPECT_FALSE(SceneTransitioner::HasDefault());
}

}  // namespace
}  // namespace Rungs::Brask::SceneTransitionerSystem
