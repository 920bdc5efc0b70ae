/*
 * Checks widgets that follow something outside themselves: a press, a scroll position, the tilt of
 * the device or the interface camera. Input comes from simulated touches and a fake device, and
 * frames are run by hand because the widgets answer over time. The camera test depends on the
 * exact number of frames between its steps.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/scroll_view.h"
#include "platform/headless/headless_device.h"
#include "presentation/widgets/camera/gui_camera.h"
#include "presentation/widgets/camera/ui_rect_extension.h"
#include "presentation/widgets/pointer/pointer_over_ui_checker.h"
#include "tests/presentation/widgets/widget_test.h"

namespace Rungs::Brask::UI {
namespace {

TEST_F(WidgetTest, APressShrinksOnRealTimeAndIsForgottenWhenTheKeyIsHidden) {
    Show(R"({"name": "Key", "UiRect": {}, "Image": {}, "ButtonClickEffect_Scale": {}})");
    Time::SetScale(0);
    for (const bool hidden : {true, false}) {
        Touch(PointerAction::Press, {0, 0});
        EXPECT_TRUE(PointerOverUIChecker::IsOverUI());
        RunSeconds(0.2);
        EXPECT_EQ(The("Key").LocalScale(), Vec3(0.95f));
        Named("Key").SetActive(!hidden);
        // In the first round the key is hidden when the release comes and must still return to
        // full size once shown. The second round proves that it answers to a press again.
        Touch(PointerAction::Release, {300, 0});
        Named("Key").SetActive(true);
        RunSeconds(0.2);
        EXPECT_EQ(The("Key").LocalScale(), Vec3(1));
        EXPECT_FALSE(PointerOverUIChecker::IsOverUI());
    }
}

TEST_F(WidgetTest, ABackgroundCoversItsFrameAndFollowsTheScroll) {
    Show(
        R"({"name": "Frame", "UiRect": {"anchor": "Stretch"}, "ScrollView": {"content": "Content", "horizontal": true},
             "ParallaxWithScrollView": {"scrollView": ".", "objectParallax": "Back"}, "children": [
        {"name": "Back", "UiRect": {"size": [1000, 500]}}, {"name": "Content", "UiRect": {"anchor": "TopLeft", "size": 9000}}]})");
    The<ScrollView>("Frame").SetHorizontalNormalizedPosition(0.5f);
    RunFrames();
    EXPECT_EQ(The("Back").Size(), Vec2(3840, 1920));
    // The 2:1 picture takes the frame's height of 1920 and so a width of 3840. It can travel 3840
    // - 1080 = 2760, and the middle of the scroll uses half of that, 1380 to the left.
    EXPECT_EQ(The("Back").AnchoredPosition(), Vec2(-1380, 0));
}

TEST_F(WidgetTest, LayersMoveAgainstTheTiltByTheirDistance) {
    GetPlatform().FakeDevice().acceleration = {0.3f, 0, 0};
    InstantiateJson(
        R"({"ParallaxWithAcceleration": {"listTarget": [{"distance": 50, "objectMove": "Near"}, {"distance": 300, "objectMove": "Far"}]},
                        "children": [{"name": "Near"}, {"name": "Far"}]})");
    RunFrames();
    GetPlatform().FakeDevice().acceleration = {0.4f, 0, 0};
    RunFrames();
    // One frame covers a small part of the way to -100, so the movement is smoothed and the final
    // place is read 30 seconds later.
    EXPECT_NEAR(The<Transform>("Far").Position().x, -0.559, 0.001);
    RunSeconds(30);
    // Both layers end at a third of their distance, 300 / 3 and 50 / 3, on the side away from the
    // tilt.
    EXPECT_NEAR(The<Transform>("Far").Position().x, -100, 0.05);
    EXPECT_NEAR(The<Transform>("Near").Position().x, -16.67, 0.05);
}

TEST_F(WidgetTest, CanvasesWaitTwoFramesForTheOneInterfaceCamera) {
    const auto spawnCanvas = [] {
        return InstantiateJson(
                   R"({"UiRect": {}, "Canvas": {"renderMode": "WorldSpace"}, "SetGUICameraForCanvas": {}})")
            ->GetComponent<Canvas>();
    };
    const auto early = spawnCanvas();
    RunFrames();
    const auto late = spawnCanvas();
    RunFrames();
    // The early canvas has waited two frames and given up; the late one has waited one and can
    // still take the camera that appears next.
    EXPECT_EQ(log.Take("Cannot set GUICamera for canvas because GUICamera not exist!"), 1);

    const auto first = InstantiateJson(R"({"Camera": {}, "GUICamera": {}})");
    const auto second = InstantiateJson(R"({"Camera": {}, "GUICamera": {}})");
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first->IsKeptAcrossLoads());
    EXPECT_EQ(late->WorldCamera(), first->GetComponent<Camera>());

    using namespace Extensions::UIRectExtension;
    // Without a camera the early canvas counts as an overlay, although it was built as WorldSpace.
    EXPECT_EQ(GetCanvasRenderMode(RectOf(*early)), RenderMode::ScreenSpaceOverlay);
    RenderMode mode{};
    Ref<Camera> camera;
    GetCanvasRenderModeAndCamera(RectOf(*late), mode, camera);
    EXPECT_EQ(ViewportPointToLocalPoint(RectOf(*late), {0.5f, 1}, mode, camera), Vec2(0, 5));
    EXPECT_THAT(
        [&] {
            ScreenPointToLocalPoint(RectOf(*late), {0, 0}, RenderMode::WorldSpace, camera);
        },
        testing::ThrowsMessage<ArgumentError>("Cannot support RenderMode: WorldSpace"));
}

}  // namespace
}  // namespace Rungs::Brask::UI
