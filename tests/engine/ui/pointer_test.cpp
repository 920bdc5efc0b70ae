/*
 * Drives buttons, toggles, sliders and scroll views with simulated touches, mouse clicks and wheel
 * turns, and checks how they respond. A test builds a screen from JSON, looks up its controls by
 * name, then moves a finger with Touch, Tap or Pull; after Pull the finger is still down at the
 * end point. Results are read from the click counter, from a control's own state or from a pixel
 * of the frame. Points are in design units from the middle of the screen, with y upwards.
 */
#include "engine/render/design_screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/screen_item.h"
#include "tests/support/ui_test.h"

namespace Rungs {
namespace {

using enum PointerAction;

class PointerTest : public UiTest {
protected:
    // Call this after Show, since the button has to exist, and again for a rebuilt screen, whose
    // new button has no listener yet.
    void CountClicks() {
        The<Button>("Key").onClick.AddListener([this] { ++clicks; });
    }

    /// 400 high, on content 1000 high, with a button at its centre.
    ScrollView& ShowList(const std::string& fields = "") {
        // The extra fields are pasted in behind the content entry, so they must start with a
        // comma. The button hangs from the content's top edge at y 200; 150 lower, its top is at
        // 50 and its middle at 0, where the tests tap.
        Show(R"({"name": "List", "UiRect": {"size": 400}, "Clip": {}, "ScrollView": {"content": "Content")" +
             fields + R"(}, "children": [
            {"name": "Content", "UiRect": {"anchor": "StretchTop", "height": 1000}, "children": [
                {"name": "Key", "UiRect": {"anchor": "Top", "y": -150}, "Image": {}, "Button": {}}]}]})");
        CountClicks();
        return The<ScrollView>("List");
    }

    int clicks = 0;
};

TEST_F(PointerTest, AButtonClicksOnlyWhenATapReallyReachesIt) {
    // The button reaches 50 units to each side, but its only image is a child 20 wide. A release
    // at 40 is off the image yet inside the button and clicks, while 60 is outside. A fully
    // transparent cover still blocks the tap; one that takes no pointer, lets raycasts through or
    // is sorted below does not.
    const struct {
        const char* group;
        const char* cover;
        Vec2 release;
        int clicks;
    } cases[] = {
        {"", R"("active": false)", {40, 40}, 1},
        {"", R"("active": false)", {60, 0}, 0},
        {"", R"("Image": {"color": "#0000"})", {0, 0}, 0},
        {"", R"("Image": {"takesPointer": false})", {0, 0}, 1},
        {"", R"("Image": {}, "CanvasGroup": {"blocksRaycasts": false})", {0, 0}, 1},
        {"", R"("Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1})", {0, 0}, 1},
        {R"("interactable": false)", R"("active": false)", {0, 0}, 0},
    };
    for (const auto& [group, cover, release, expected] : cases) {
        const auto screen =
            Show(std::string(R"({"UiRect": {}, "CanvasGroup": {)") + group + R"(}, "children": [
            {"name": "Key", "UiRect": {}, "Button": {}, "children": [{"UiRect": {"size": 20}, "Image": {}}]}]},
            {"UiRect": {}, )" +
                 cover + "}");
        clicks = 0;
        CountClicks();
        Touch(Press, {0, 0});
        Touch(Release, release);
        EXPECT_EQ(clicks, expected) << group << cover;
        // Only a release on the middle leaves the outcome to the cover and the group, which is
        // what tappable reports.
        if (release == Vec2(0)) {
            EXPECT_EQ(VisibleItems().at(0).tappable, expected == 1) << group << cover;
        }
        DestroyImmediate(screen);
    }
}

TEST_F(PointerTest, AButtonShowsItsStateAndIgnoresASecondFinger) {
    Show(R"({"name": "Key", "UiRect": {}, "CanvasGroup": {}, "Image": {},
             "Button": {"colors": {"pressed": "#f00", "disabled": "#00f"}}})");
    CountClicks();
    Touch(Press, {0, 0}, 1);
    Touch(Press, {0, 0}, 2);
    // The second finger goes up over the button, yet the first still holds it, so the pressed
    // colour stays and no click is counted.
    Touch(Release, {0, 0}, 2);
    EXPECT_EQ(PixelAt({0, 0}), (Rgba{255, 0, 0}));
    // Sliding off drops the pressed colour but does not cancel the press: coming back before
    // letting go still clicks.
    Touch(Move, {200, 0}, 1);
    EXPECT_EQ(PixelAt({0, 0}), Rgba{});
    Touch(Release, {0, 0}, 1);
    EXPECT_EQ(clicks, 1);
    The<CanvasGroup>("Key").SetInteractable(false);
    EXPECT_EQ(PixelAt({0, 0}), (Rgba{0, 0, 255}));
}

TEST_F(PointerTest, OnlyThePrimaryMouseButtonPresses) {
    Show(R"({"name": "Key", "UiRect": {}, "Image": {}, "Button": {}})");
    CountClicks();
    // Press and release are both queued before a frame runs, at the middle of the screen, which is
    // point 0, 0 for Touch.
    const auto clickWith = [&](int button) {
        for (const PointerAction action : {Press, Release})
            GetPlatform().Inject(PointerEvent{action, ScreenPixels() / 2.0f, PointerEvent::kMouse, button});
        RunFrames();
    };
    clickWith(1);
    Touch(Press, {0, 0});
    // A click of another mouse button during the touch must neither finish the press nor cancel
    // it.
    clickWith(2);
    EXPECT_EQ(clicks, 0);
    Touch(Release, {0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ADragThatIsLetGoDuringAPauseIsOver) {
    const ScrollView& list = ShowList(R"(, "inertia": false)");
    Pull({0, 0}, {0, 100}, 5);
    GetPlatform().Inject(LifeCycleEvent::Pause);
    RunFrames();
    // The finger goes up between pause and resume. The later move to 180 must not be taken for
    // more of the old drag, so the content stays at 100; inertia is off so that coasting cannot
    // blur this.
    Touch(Release, {0, 100});
    GetPlatform().Inject(LifeCycleEvent::Resume);
    RunFrames();
    Touch(Move, {0, 180});
    EXPECT_NEAR(list.Content()->AnchoredPosition().y, 100, 1);
}

TEST_F(PointerTest, AKeyThatShrinksFromUnderTheFingerStillClicks) {
    Show(R"({"name": "Key", "UiRect": {"width": 1000}, "Button": {}})");
    CountClicks();
    Touch(Press, {490, 0});
    // The right edge moves from 500 to 475, which leaves the finger at 490 outside the button at
    // release.
    The("Key").SetLocalScale(Vec3(0.95f));
    Touch(Release, {490, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AListenerMayThrowOrDestroyTheScreen) {
    const auto screen = Show(R"({"name": "Key", "UiRect": {}, "Button": {}})");
    The<Button>("Key").onClick.AddListener([&] {
        DestroyImmediate(screen);
        throw Error("jammed");
    });
    Tap({0, 0});
    // The screen is gone by now, so this tap finds no button and the error is logged just once.
    Tap({0, 0});
    EXPECT_EQ(log.Take("jammed"), 1);
}

TEST_F(PointerTest, TogglesAndSlidersFollowThePointer) {
    Show(
        R"({"name": "Switch", "UiRect": {"y": 300}, "Toggle": {"whenOn": "Mark"}, "children": [{"name": "Mark"}]},
            {"name": "Dial", "UiRect": {"width": 400},
             "Slider": {"minValue": 10, "maxValue": 20, "wholeNumbers": true, "direction": "RightToLeft", "fill": "Fill"},
             "children": [{"name": "Fill", "UiRect": {"anchor": "Stretch"}}]})");
    Tap({0, 300});
    EXPECT_FALSE(The<Toggle>("Switch").IsOn());
    EXPECT_FALSE(Named("Mark").IsActive());

    std::vector<float> values;
    The<Slider>("Dial").onValueChanged.AddListener([&](float value) { values.push_back(value); });
    // Values run from right to left over 400 units: at 85 the share is 115 / 400, which gives
    // 12.875 and rounds to 13. Beyond the left end the value stays at 20, and repeats of it are
    // not reported.
    Pull({85, 0}, {-900, 0}, 3);
    Touch(Release, {-900, 0});
    The<Slider>("Dial").SetValue(12);
    EXPECT_EQ(values, (std::vector<float>{13, 20, 12}));
    // 12 is a fifth of the way from 10 to 20, so the fill covers the rightmost 80 of 400 units.
    EXPECT_EQ(BoxOf("Fill"), (Rect{120, -50, 80, 100}));
}

TEST_F(PointerTest, ADragFromAButtonScrollsCoastsAndDoesNotClick) {
    ScrollView& list = ShowList();
    Tap({0, 0});
    // 600 of the content's 1000 units are hidden, so dragging 60 moves the position from 1 to 0.9.
    // Steps of 5 units at 60 a second make a speed of 300.
    Pull({0, 0}, {0, 60}, 12);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.9, 1e-4);
    EXPECT_NEAR(list.Velocity().y, 300, 40);
    Touch(Release, {0, 60});
    // The one click comes from the tap before the drag.
    EXPECT_EQ(clicks, 1);

    RunSeconds(3);
    EXPECT_NEAR(list.Content()->AnchoredPosition().y, 185, 25);
    EXPECT_EQ(list.Velocity(), Vec2(0));
}

TEST_F(PointerTest, EndsAreElasticOrFirm) {
    for (const bool elastic : {true, false}) {
        ScrollView& list = ShowList(elastic ? "" : R"(, "elastic": false)");
        Pull({0, 0}, {0, -200}, 5);
        // Pulled 200 past its top end, an elastic list gives way by 80 and a firm one not at all.
        EXPECT_EQ(list.Content()->AnchoredPosition().y, elastic ? -80 : 0);
        Touch(Release, {0, -200});
        // This is fast enough to reach the far end, where both kinds must come to rest exactly.
        list.SetVelocity({0, 9000});
        RunSeconds(2);
        EXPECT_EQ(list.VerticalNormalizedPosition(), 0) << elastic;
        DestroyImmediate(&Named("Screen"));
    }
}

TEST_F(PointerTest, TheWheelScrollsAndWhatIsClippedAwayCannotBeTapped) {
    ScrollView& list = ShowList();
    // A frame passes before the listener is added, so changes from the list's first frame are not
    // counted.
    RunFrames();
    int changes = 0;
    list.onValueChanged.AddListener([&](Vec2) { ++changes; });
    // The wheel event carries no position, so the pointer is first moved over the list, clear of
    // the button.
    Touch(Move, {150, 0});
    GetPlatform().Inject(WheelEvent{{0, -2}});
    RunFrames(5);
    EXPECT_EQ(list.Content()->AnchoredPosition().y, 280);
    EXPECT_EQ(changes, 1);
    // The button has moved up with the content to 280, above the list's upper edge at 200, where
    // it is clipped.
    Tap({0, 280});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(VisibleItems().empty());
}

TEST_F(PointerTest, NestedViewsEachTakeTheDragsAlongTheirOwnAxis) {
    ScrollView& list = ShowList();
    Show(
        R"({"name": "Pager", "UiRect": {"size": 400}, "ScrollView": {"content": "Pages", "horizontal": true, "vertical": false},
             "children": [{"name": "Pages", "UiRect": {"anchor": "StretchLeft", "width": 800}}]})");
    list.Object().SetParent(&Named("Pages"));
    // The drag runs 100 left and 20 up, so it belongs to the pager, which moves by 100 of its 400
    // hidden units; the list inside must not take the small vertical part.
    Pull({100, 0}, {0, 20}, 4);
    EXPECT_NEAR(The<ScrollView>("Pager").HorizontalNormalizedPosition(), 0.25, 1e-4);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace Rungs
