/*
 * Drives a single window through its states and checks the events, the activity of its object and
 * the alpha that its fade leaves. Windows made with kFade take one second each way, while those
 * made without an animation finish inside the call, so many tests need no frames. Listen collects
 * event names in a string that Heard returns and empties, so each check covers what happened since
 * the last one. The last test covers an avatar, a window that stands for another one.
 */
#include "base/core/enum_names.h"
#include "presentation/window/window_avatar.h"
#include "tests/presentation/window/window_fixture.h"

namespace Rungs::Brask::WindowSystem {
namespace {

using enum WindowState;

// Uses silent requests, so that the events heard later come from the request under test alone.
// Closing can be reached only from an open window, hence it passes through two of the branches.
// Null needs no step, as a new window is in that state.
void BringTo(Window& window, WindowState state) {
    if (state == Opening) window.OpenSilent();
    if (state == Opened || state == Closing) window.OpenImmediateSilent();
    if (state == Closing) window.CloseSilent();
    if (state == Closed) window.CloseImmediateSilent();
}

TEST_F(WindowTest, ARequestActsOnTheStateThatItFinds) {
    const struct {
        WindowState from;
        bool open;
        // A request for the direction that the window already has fires nothing, and it does not
        // give a silent transition its voice back: Opening asked to open ends Opened without
        // "opened".
        const char* events;
    } cases[] = {{Null, true, "open opened"},
                 {Null, false, "close closed"},
                 {Opening, true, ""},
                 {Opening, false, "close closed"},
                 {Opened, true, ""},
                 {Opened, false, "close closed"},
                 {Closing, true, "open opened"},
                 {Closing, false, ""},
                 {Closed, true, "open opened"},
                 {Closed, false, ""}};
    for (const auto& [from, open, events] : cases) {
        SCOPED_TRACE(EnumName(from) + (open ? " asked to open" : " asked to close"));
        Window& window = Listen(Make(kFade));
        BringTo(window, from);
        // Leaves a window that is Opening or Closing partway through its one second, so the
        // request meets a running animation.
        RunSeconds(0.3);
        open ? window.Open() : window.Close();
        // Longer than a full transition, so the end state is reached even if the animation starts
        // over.
        RunSeconds(1.1);
        EXPECT_EQ(Heard(), events);
        EXPECT_EQ(window.GetWindowState(), open ? Opened : Closed);
        // The state before the last is the transitional one, also where the request itself changed
        // nothing.
        EXPECT_EQ(window.PreWindowState(), open ? Opening : Closing);
        EXPECT_EQ(window.Object().IsActive(), open);
        EXPECT_EQ(AlphaOf(window), open ? 1 : 0);
    }
}

TEST_F(WindowTest, TheObjectIsActiveFromBeforeOpenUntilBeforeClosed) {
    Window& window = Make("");
    std::vector<bool> active;
    const auto note = [&](WindowEventData& data) { active.push_back(data.window->Object().IsActive()); };
    window.GetWindowEventsOnce().OnOpen.Add(note);
    window.GetWindowEventsOnce().OnClose.Add(note);
    window.GetWindowEventsOnce().OnClosed.Add(note);
    // The first Reverse opens the new window and the second closes it. Without an animation both
    // finish within the call, so the three notes are there without a frame.
    window.Reverse();
    window.Reverse();
    EXPECT_THAT(active, testing::ElementsAre(true, true, false));
}

TEST_F(WindowTest, OpensWithinTheCallUnderAnInactiveParent) {
    Window& window = Listen(Make(kFade));
    const Ref<SceneObject> parent = SceneObject::Create();
    parent->SetActive(false);
    window.Object().SetParent(parent.Get());
    // The fade is not played under an inactive parent. The window goes to its end at once, with
    // both events fired and the alpha at 1.
    window.Open();
    EXPECT_EQ(Heard(), "open opened");
    EXPECT_EQ(AlphaOf(window), 1);
}

TEST_F(WindowTest, OneShotsSurviveSilentRequestsAndFailingListenersAndRunOnce) {
    Window& window = Make("");
    std::vector<int> prizes;
    const WaitToken<> token;
    window.wtWindowOpened = token;
    // This listener throws at each announced opening, yet the one-shot and the token must still be
    // served.
    window.GetWindowEvents().OnOpened().AddListener(
        [](WindowEventData&) { throw ArgumentError("listener"); });
    window.GetWindowEventsOnce().OnOpened.Add(
        [&](WindowEventData& data) { prizes.push_back(std::any_cast<int>(data.parameters->at("prize"))); });
    // A silent opening neither runs nor uses up the one-shot, and it leaves the token open. If the
    // one-shot did run here, it would find no "prize" among the parameters.
    window.OpenSilent();
    EXPECT_FALSE(token.HasResulted());
    for (const int prize : {100, 200}) {
        window.Close();
        window.OpenWithParameter("prize", prize);
    }
    EXPECT_THAT(prizes, testing::ElementsAre(100));
    EXPECT_TRUE(token.HasResulted());
    // Two failures for three openings, as the silent one called no listener.
    EXPECT_EQ(log.Take("listener"), 2);
}

TEST_F(WindowTest, AListenerThatTurnsTheWindowRoundHasTheLastWord) {
    Window& window = Listen(Make(kFade));
    // The window is closed from inside its own OnOpen. The interrupted Open must then stop: no
    // "opened" follows, and the window stays closed.
    window.GetWindowEventsOnce().OnOpen.Add([&](WindowEventData&) { window.CloseImmediate(); });
    window.Open();
    EXPECT_EQ(Heard(), "open close closed");
    EXPECT_TRUE(window.IsClosed());

    window.OpenImmediateSilent();
    // The same the other way round: reopening during OnClose suppresses "closed", and the fade
    // then runs to "opened".
    window.GetWindowEventsOnce().OnClose.Add([&](WindowEventData&) { window.Open(); });
    window.Close();
    RunSeconds(1.1);
    EXPECT_EQ(Heard(), "close open opened");
}

TEST_F(WindowTest, DelayedRequestsFollowTheWindowsClockAndEndWithIt) {
    Window& onRealTime = Make("");
    Window& onGameTime = Make("", R"("ignoreTimeScale": false)");
    Window& doomed = Listen(Make(""));
    // At a quarter of the speed, a delay of 0.5 takes two real seconds on the game clock. The
    // checks fall at 0.4, 0.6 and 2.2 real seconds, which are 0.1, 0.15 and 0.55 of game time.
    Time::SetScale(0.25f);
    for (Window* window : {&onRealTime, &onGameTime, &doomed}) window->OpenDelay(0.5f);
    // Closing does not cancel the delayed opening, which still comes at 0.5.
    onRealTime.Close();
    Destroy(&doomed.Object());
    RunSeconds(0.4);
    EXPECT_TRUE(onRealTime.IsClosed());
    RunSeconds(0.2);
    EXPECT_TRUE(onRealTime.IsOpened());
    EXPECT_FALSE(onGameTime.IsOpened());
    RunSeconds(1.6);
    EXPECT_TRUE(onGameTime.IsOpened());
    EXPECT_EQ(Heard(), "");
}

TEST_F(WindowTest, TakesItsFirstActionAtTheStoredMoment) {
    const struct {
        const char* action;
        // atOnce is the state right after activation, soonAfter the state two frames later. The
        // default action waits for a later frame and then opens with the fade, so it is still
        // Opening when checked.
        WindowState atOnce, soonAfter;
        const char* events;
    } cases[] = {
        {"{}", Null, Opening, "open"},
        {R"({"when": "Created", "actionType": "OpenImmediate"})", Opened, Opened, "open opened"},
        {R"({"when": "Created", "actionType": "CloseImmediate", "fireEvent": false})", Closed, Closed, ""},
        {R"({"when": "FirstEnable", "actionType": "CloseImmediate"})", Closed, Closed, "close closed"},
        {R"({"when": "FirstEnable", "actionType": "Close"})", Closing, Closing, "close"},
        {R"({"when": "Created", "delay": 5})", Null, Null, ""}};
    for (const auto& [action, atOnce, soonAfter, events] : cases) {
        SCOPED_TRACE(action);
        // The window is made inactive and its first action does not run until it is activated. The
        // listeners are therefore in place even for "Created".
        Window& window = Listen(Make(kFade, R"("firstAction": )" + std::string(action)));
        window.Object().SetActive(true);
        EXPECT_EQ(window.GetWindowState(), atOnce);
        RunFrames(2);
        EXPECT_EQ(window.GetWindowState(), soonAfter);
        EXPECT_EQ(Heard(), events);
    }
}

TEST_F(WindowTest, AnEarlierRequestCancelsTheFirstAction) {
    // Keeps the object active after the close. Otherwise its inactivity alone might explain why
    // the first action did not open it.
    Window& window = Make("", R"("disableWhenClosed": false)");
    window.Object().SetActive(true);
    window.Close();
    RunFrames(3);
    EXPECT_TRUE(window.IsClosed());
    EXPECT_TRUE(window.Object().IsActive());
}

TEST_F(WindowTest, AnAvatarForwardsRequestsAndMirrorsWhatIsAnnounced) {
    Window& avatar =
        Listen(*InstantiateJson(R"({"WindowAvatar": {"originalWindow": "Original", "openDuration": 0.2},
        "children": [{"name": "Original", "active": false, "CanvasGroup": {}, "WindowAnimTweenFade": {},
                      "Window": {"windowAnim": ".", "openDuration": 9}}]})")
                    ->GetComponent<Window>());
    Window& backing = *avatar.GetWindowObject().GetComponent<Window>();
    Ref<Window> named;
    avatar.GetWindowEventsOnce().OnOpened.Add([&](WindowEventData& data) { named = data.window; });

    // Nothing asked for this opening: it is the avatar's default first action. It ends within 0.3
    // seconds although the backing window's own duration is 9, so the avatar's 0.2 counts.
    RunSeconds(0.3);
    EXPECT_EQ(Heard(), "open opened");
    // The event data names the backing window, not the avatar that was listened to.
    EXPECT_EQ(named.Get(), &backing);
    EXPECT_EQ(avatar.PreWindowState(), Opening);

    // The request reaches the backing window, but the avatar learns its state from announcements.
    // A silent close announces nothing, so the avatar still counts as opened.
    avatar.CloseImmediateSilent();
    EXPECT_TRUE(backing.IsClosed());
    EXPECT_TRUE(avatar.IsOpened());

    backing.Open();
    EXPECT_EQ(Heard(), "open");
    EXPECT_TRUE(avatar.IsOpening());
}

}  // namespace
}  // namespace Rungs::Brask::WindowSystem
