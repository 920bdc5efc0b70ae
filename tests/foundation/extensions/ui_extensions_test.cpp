/*
 * Checks scroll positions, points carried between canvases and counting labels on small layouts
 * built from JSON. The expected numbers follow from the sizes, anchors, pivots and scales in that
 * JSON, so they change together. Scrolling is checked both as a calculated position and as the
 * place where the target ends up.
 */
#include <gmock/gmock.h>

#include "foundation/extensions/canvas_extension.h"
#include "foundation/extensions/scroll_view_extension.h"
#include "foundation/extensions/text_extension.h"
#include "tests/support/ui_test.h"

namespace Rungs {
namespace {

using namespace ScrollViewExtension;

class UiExtensionsTest : public UiTest {
protected:
    // The content is 1000 long in a viewport of 400, which leaves 600 to scroll. Target's parent
    // is turned by 90 degrees and doubled, so its x of 50 becomes 100 upwards from the middle of
    // the content.
    ScrollView& ShowList() {
        Show(
            R"({"name": "List", "UiRect": {"size": 400}, "ScrollView": {"content": "Content", "elastic": false}, "children": [
            {"name": "Content", "UiRect": {"anchor": "TopLeft", "size": 1000}, "children": [
                {"UiRect": {"rotation": [0, 0, 90], "scale": 2}, "children": [{"name": "Target", "UiRect": {"x": 50}}]}]}]})");
        return The<ScrollView>("List");
    }
};

TEST_F(UiExtensionsTest, NormalizedPositionsAreNotClampedButTweensAre) {
    ScrollView& list = ShowList();
    // A point is brought to the middle of the viewport, 200 below its top: position = 1 - (-y -
    // 200) / 600. For y = -300 that is 1 - 100 / 600 = 0.8333, and for -900 it is -0.1667.
    const struct {
        float y, position;
    } cases[] = {{-300, 0.8333f}, {-200, 1}, {-800, 0}, {-900, -0.1667f}, {-100, 1.1667f}};
    for (const auto& [y, position] : cases)
        EXPECT_NEAR(CalculateVerticalNormalizedPos(list, Vec3(0, y, 0)), position, 1e-4) << y;

    // The tween moves the list even when the user may not scroll it vertically. Its last argument
    // decides whether it may leave the range from 0 to 1.
    list.SetVertical(false);
    for (const bool outOfRange : {false, true}) {
        DoScrollVerticalTo(list, Vec3(0, -900, 0), 0.1f, outOfRange);
        RunSeconds(0.2);
        EXPECT_NEAR(list.VerticalNormalizedPosition(), outOfRange ? -0.1667 : 0, 1e-4);
    }
    // Scaled to 300, the content is shorter than the viewport, so there is no distance to divide
    // by and the position is 0.
    list.Content()->SetLocalScale(Vec3(0.3f));
    EXPECT_EQ(CalculateVerticalNormalizedPos(list, Vec3(0, -900, 0)), 0);
}

TEST_F(UiExtensionsTest, ANestedTargetIsBroughtToItsPlaceInTheViewport) {
    ScrollView& list = ShowList();
    // The share is measured from the bottom edge: -200 + 0.25 * 400 = -100. Without one, the
    // target goes to the middle.
    ScrollVerticalTo(list, The("Target"), 0.25f);
    ScrollHorizontalTo(list, The("Target"));
    EXPECT_EQ(BoxOf("Target").Center(), Vec2(0, -100));
    EXPECT_THAT([&] { ScrollVerticalTo(list, The("List")); },
                testing::ThrowsMessage<ArgumentError>("Target is not inside content"));
}

TEST_F(UiExtensionsTest, APointKeepsItsOffsetFromCanvasToCanvas) {
    Show(
        R"({"name": "Coin", "UiRect": {"position": [100, -40]}, "Canvas": {"renderMode": "WorldSpace", "worldCamera": "Coin"},
             "Camera": {}, "children": [{"name": "Glint", "UiRect": {"position": [30, 20]}}]})");
    InstantiateJson(
        R"({"name": "Sign", "UiRect": {"x": 7, "pivot": 0, "scale": 0.1}, "Canvas": {"renderMode": "WorldSpace"}})");
    // Glint lies (30, 20) from Coin's centre. On Sign, scaled by 0.1, this gives x = 7 + 5 + 3 =
    // 15 and y = 0 + 5 + 2 = 7, where 5 leads from the corner pivot to the centre. The second
    // round has to work after the helper object is destroyed.
    for (int round = 0; round < 2; ++round) {
        const Vec3 point = CanvasExtension::TransformWorldPoint(The<Canvas>("Sign"), The("Glint"));
        EXPECT_NEAR(point.x, 15, 1e-3);
        EXPECT_NEAR(point.y, 7, 1e-3);
        DestroyImmediate(&SceneRoot().Find("Canvas Extension - Rect Syncer")->GetTransform().Object());
    }
    EXPECT_FALSE(CanvasExtension::GetRenderCamera(The<Canvas>("Coin")));
    EXPECT_EQ(CanvasExtension::TransformWorldPoint(The("Sign"), CanvasExtension::RectSyncer()), Vec3(0));
    EXPECT_EQ(log.Take("Cannot found canvas of this rect"), 1);
}

TEST_F(UiExtensionsTest, OnlyFormattedCountsRunWhileTheGameStandsStill) {
    options.locale = "de_DE";
    Restart();
    Show(
        R"({"name": "Plain", "UiRect": {}, "TextLabel": {}}, {"name": "Formatted", "UiRect": {}, "TextLabel": {}})");
    Time::SetScale(0);
    TextExtension::DoTextNumber(The<TextLabel>("Plain"), 0, 2'000'000'001, 1);
    TextExtension::DoTextNumber(The<TextLabel>("Formatted"), "{0:N0} €", 0, 4001, 1);
    // Thirty frames bring the formatted count to about half of 4001 although the scale is 0; the
    // plain one has not left its start.
    RunFrames(30);
    EXPECT_EQ(The<TextLabel>("Formatted").Text(), "2.000 €");
    EXPECT_THAT(The<TextLabel>("Plain").Text(), testing::AnyOf("", "0"));
    Time::SetScale(1);
    RunSeconds(1.1);
    // A float cannot hold 2000000001, so the count must end on the exact integer. The plain label
    // also shows no German grouping.
    EXPECT_EQ(The<TextLabel>("Plain").Text(), "2000000001");
}

}  // namespace
}  // namespace Rungs
