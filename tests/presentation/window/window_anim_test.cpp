/*
 * Runs windows through opening and closing with the different animations and compares alpha, scale
 * and events at chosen moments. Make builds a window around one of the JSON snippets below, Listen
 * records its events, and Heard returns them as one line of text. The animator kinds play the
 * Straight graph, which SetUp writes before the base fixture starts. The last test does the same
 * with the starter windows of the library.
 */
#include "presentation/window/library_window_template.h"
#include "tests/presentation/window/window_fixture.h"

namespace Rungs::Brask::WindowSystem {
namespace {

constexpr const char* kMirror = R"("WindowAnimTweenFadeAndScaleMirror": {})";
constexpr const char* kScaleUp = R"("WindowAnimTweenFadeAndScaleUp": {})";
constexpr const char* kPingPong = R"("WindowAnimTweenPingPong": {})";
constexpr const char* kAnimator = R"("AnimationPlayer": {"graph": "Straight"}, "WindowAnimAnimator": {})";
// This one closes with its own Close state, while kAnimator runs Open backwards.
constexpr const char* kTwoStates =
    R"("AnimationPlayer": {"graph": "Straight"}, "WindowAnimAnimator": {"mirrorOpenToClose": false})";

class WindowAnimTest : public WindowTest {
protected:
    void SetUp() override {
        // The curves are straight lines one second long, so half the time gives half the value.
        // Close also doubles the scale of Content, which tells it from a mirrored Open.
        WriteAsset("Straight.json", R"({"$type": "AnimationGraph", "layers": [{"states": [
            {"name": "Open", "tracks": [{"property": "Alpha", "keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}]},
            {"name": "Close", "tracks": [{"property": "Alpha", "keys": [[0, 1, -1, -1], [1, 0, -1, -1]]},
                {"path": "Content", "property": "Scale", "keys": [[0, 1, 1, 1], [1, 2, 1, 1]]}]}]}]})");
        WindowTest::SetUp();
    }

    struct Look {
        float alpha, scale;
    };
    static void ExpectLook(const Window& window, Look look, const char* moment) {
        EXPECT_NEAR(AlphaOf(window), look.alpha, 0.02f) << moment;
        EXPECT_NEAR(ScaleOf(window), look.scale, 0.02f) << moment;
    }
};

TEST_F(WindowAnimTest, EachKindPassesThroughItsLooksWhileTheGameIsFrozen) {
    const struct {
        const char* kind;
        Look start, halfOpen, halfClosed, closed;
    } cases[] = {{kFade, {0, 1}, {0.75f, 1}, {0.25f, 1}, {0, 1}},
                 {kMirror, {0, 0.9f}, {0.75f, 0.975f}, {0.25f, 0.925f}, {0, 0.9f}},
                 {kScaleUp, {0, 0.9f}, {0.75f, 0.975f}, {0.25f, 1.075f}, {0, 1.1f}},
                 {kPingPong, {0, 0.221f}, {0.5f, 1.075f}, {0.5f, 1.075f}, {0, 0.221f}},
                 {R"("WindowAnimTweenPingPong": {"canvasGroup": null})",
                  {1, 0.221f},
                  {1, 1.075f},
                  {1, 1.075f},
                  {1, 0.221f}},
                 {kAnimator, {0, 1}, {0.5f, 1}, {0.5f, 1}, {0, 1}},
                 {kTwoStates, {0, 1}, {0.5f, 1}, {0.5f, 1.5f}, {0, 2}}};
    Time::SetScale(0);
    // The fades ease out: half the time covers three quarters of the way, so alpha is 0.75 and a
    // scale from 0.9 is 0.9 + 0.1 * 0.75 = 0.975. The ping-pong passes 1 on its way, at 1.075,
    // while its alpha runs evenly; without a canvasGroup alpha stays 1.
    for (const auto& [kind, start, halfOpen, halfClosed, closed] : cases) {
        SCOPED_TRACE(kind);
        Window& window = Make(kind);
        window.Open();
        ExpectLook(window, start, "start");
        RunSeconds(0.5);
        ExpectLook(window, halfOpen, "half open");
        RunSeconds(0.55);
        EXPECT_TRUE(window.IsOpened());
        ExpectLook(window, {1, 1}, "open");
        window.Close();
        RunSeconds(0.5);
        ExpectLook(window, halfClosed, "half closed");
        RunSeconds(0.55);
        EXPECT_TRUE(window.IsClosed());
        ExpectLook(window, closed, "closed");
    }
}

TEST_F(WindowAnimTest, AnInterruptedMoveNeverFinishesNorJumps) {
    for (const char* kind : {kFade, kMirror, kScaleUp, kPingPong, kAnimator, kTwoStates}) {
        SCOPED_TRACE(kind);
        Window& window = Listen(Make(kind, R"("disableWhenClosed": false)"));
        window.Open();
        RunSeconds(0.4);
        const float alpha = AlphaOf(window);
        window.Close();
        // Close has to start from the alpha reached so far and not from 1.
        EXPECT_NEAR(AlphaOf(window), alpha, 0.001f);
        RunSeconds(0.1);
        window.OpenImmediate();
        RunSeconds(1.1);
        // The opening that was cut off must not report opened, nor the closing closed.
        EXPECT_EQ(Heard(), "open close open opened");
        EXPECT_EQ(AlphaOf(window), 1);

        window.Close();
        Destroy(&window.Object());
        // The closing is still running when its window is destroyed; the wait gives any leftover
        // step the time to show itself.
        RunSeconds(1.1);
        heard.clear();
    }
}

TEST_F(WindowAnimTest, TheAnimatorTurnsRoundInTheTimeThatItHasTaken) {
    for (const char* kind : {kAnimator, kTwoStates}) {
        for (const double taken : {0.0, 0.4}) {
            SCOPED_TRACE(kind + std::to_string(taken));
            Window& window = Make(kind);
            window.Open();
            RunSeconds(taken);
            window.Close();
            // Closing takes as long as the opening had run: after 0.4 it is still going at 0.35
            // and done at 0.45. With 0 there is nothing to turn round, and taken - 0.05 would be a
            // negative time.
            if (taken > 0) RunSeconds(taken - 0.05);
            EXPECT_EQ(window.IsClosing(), taken > 0);
            RunSeconds(0.1);
            EXPECT_TRUE(window.IsClosed());
            window.Open();
            EXPECT_EQ(AlphaOf(window), 0);
        }
    }
}

TEST_F(WindowAnimTest, TheAnimatorFinishesAClosingThatIsCutOff) {
    Window& window = Listen(Make(kAnimator));
    window.OpenImmediateSilent();
    window.Close();
    RunSeconds(0.3);
    // Switching the object off has to complete the closing within the call, with its event and its
    // final alpha.
    window.Object().SetActive(false);
    EXPECT_EQ(Heard(), "close closed");
    EXPECT_EQ(AlphaOf(window), 0);
}

TEST_F(WindowAnimTest, EveryStarterOpensByItselfAndClosesByItsKey) {
    const auto& library = *LibraryWindowTemplate::Instance();
    for (const Ref<Window>& starter :
         {library.windowAnimator_Canvas_Overlay_Portrait, library.windowAnimator_Canvas_Overlay_Landscape,
          library.windowAnimator_Overlay, library.windowAnimator_NonOverlay,
          library.windowTween_Canvas_Overlay_Portrait, library.windowTween_Canvas_Overlay_Landscape,
          library.windowTween_Overlay, library.windowTween_NonOverlay}) {
        SCOPED_TRACE(starter->Object().Name());
        const Ref<SceneObject> canvas = Show("");
        Listen(*Instantiate(starter, &canvas->GetTransform()));
        RunSeconds(0.2);
        // Heard empties the list as it is read, so the next check begins with opened.
        EXPECT_EQ(Heard(), "open");
        RunSeconds(0.3);
        Tap(BoxOf("buttonClose").Center());
        RunSeconds(0.5);
        EXPECT_EQ(Heard(), "opened close closed");
        // The canvas goes at once, so that the next round finds its own buttonClose and not this
        // one.
        DestroyImmediate(canvas);
    }
}

}  // namespace
}  // namespace Rungs::Brask::WindowSystem
