/*
 * Checks where rectangles end up: from their JSON fields, through each canvas mode, inside layout
 * groups and after the window or the content changes. Most tests show a small tree and compare
 * BoxOf, which gives left, bottom, width and height in design units around the middle of the
 * screen. In the standard window that area is 1080 by 1920, so its edges lie at 540 and 960. A
 * rectangle with no fields is 100 by 100 and centred.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/layout/usable_area.h"
#include "engine/ui/screen_points.h"
#include "platform/headless/headless_display.h"
#include "tests/support/ui_test.h"

namespace Rungs {
namespace {

using UiRectTest = UiTest;
using LayoutTest = UiTest;

TEST_F(UiRectTest, StoredShorthandsPlaceTheRectangleAndSurviveCopying) {
    // Margins are given as left, top, right, bottom: 10, 20, 30, 40 leaves 1040 by 1860 with its
    // corner at -530, -920. Position counts from the anchored corner, so TopLeft with 10, -20 has
    // its top at 940. For a rotated rectangle the box encloses the turned corners: 400 wide turned
    // 60 degrees about y looks 200 wide.
    const struct {
        const char* fields;
        Rect box;
    } cases[] = {
        {"", {-50, -50, 100, 100}},
        {R"("anchor": "TopLeft", "size": [200, 80], "position": [10, -20])", {-530, 860, 200, 80}},
        {R"("anchor": "BottomRight", "margins": 40)", {400, -920, 100, 100}},
        {R"("anchor": "Stretch", "margins": [10, 20, 30, 40])", {-530, -920, 1040, 1860}},
        {R"("anchor": "StretchTop", "height": 300, "margins": [40, 60, 0, 0])", {-500, 600, 1040, 300}},
        {R"("anchorMin": [0.5, 0], "anchorMax": [1, 0.25], "pivot": 0)", {0, -960, 540, 480}},
        {R"("size": [400, 200], "rotation": [0, 0, 90], "x": 100)", {0, -200, 200, 400}},
        {R"("size": [400, 200], "rotation": [0, 60, 0])", {-100, -100, 200, 200}},
    };
    for (const auto& [fields, box] : cases) {
        const auto screen = Show(std::string(R"({"name": "Box", "UiRect": {)") + fields + "}}");
        // The copy is put under the same parent, so equal boxes show that the fields were carried
        // over in full.
        Instantiate(Ref(&Named("Box")), &screen->GetTransform())->SetName("Copy");
        EXPECT_EQ(BoxOf("Box"), box) << fields;
        EXPECT_EQ(BoxOf("Copy"), box) << fields;
        DestroyImmediate(screen);
    }
    // An unknown anchor name is an error, not a silent default.
    EXPECT_THROW(Show(R"({"UiRect": {"anchor": "Middle"}})"), AssetError);
}

TEST_F(UiRectTest, PointsConvertBothWaysThroughEveryKindOfCanvas) {
    InstantiateJson(
        R"({"name": "Eye", "Transform": {"position": [3, 1, -20]}, "Camera": {"orthographic": false}})");
    for (const std::string mode : {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}) {
        const auto canvas =
            InstantiateJson(R"({"UiRect": {}, "Canvas": {"renderMode": ")" + mode + R"("}, "children": [
            {"name": "Card", "UiRect": {"position": [2, 3], "scale": 2, "rotation": [0, 30, 20]}}]})");
        canvas->GetComponent<Canvas>()->SetWorldCamera(Camera::Main());
        const UiRect& card = The("Card");
        // A point in the card's own plane goes out to a pixel and back. Its z is 0 because a pixel
        // only fixes a line of sight, and the plane is what picks one point on it.
        const Vec2 pixel = WorldToScreenPoint(RenderCameraOf(card), card.PointToWorld({1, -2, 0}));
        const Vec2 local = ScreenToLocalPoint(card, pixel, RenderCameraOf(card)).value();
        EXPECT_NEAR(local.x, 1, 0.01) << mode;
        EXPECT_NEAR(local.y, -2, 0.01) << mode;
        // The next mode brings another Card, and lookup is by name.
        DestroyImmediate(canvas);
    }
}

TEST_F(LayoutTest, ScreensFollowTheWindowAndTheReservedStrip) {
    Show(R"({"name": "Area", "UiRect": {}, "UsableArea": {},
             "VerticalLayout": {"alignment": "BottomRight"}, "children": [{"name": "Key", "UiRect": {}}]})");
    RunFrames();
    // The strip lifts the bottom edge from -960 to -810, and the key in the bottom right corner
    // goes up with it.
    ReserveBottomStrip(150);
    EXPECT_EQ(BoxOf("Key"), (Rect{440, -810, 100, 100}));

    // The wider window keeps the height of 1920 units, so the width becomes 1920 * 768 / 1024 =
    // 1440 and the right edge moves to 720.
    GetPlatform().FakeDisplay().Resize({768, 1024});
    RunFrames();
    EXPECT_EQ(BoxOf("Area"), (Rect{-720, -810, 1440, 1770}));
    EXPECT_EQ(BoxOf("Key"), (Rect{620, -810, 100, 100}));
}

TEST_F(LayoutTest, GroupsShareOutTheirRoom) {
    // The group is 600 by 400 with its top left corner at 0, 0, so y values are negative. With
    // controlled width, First keeps its hinted 150 and the flexible Second gets the other 450.
    // With controlled height, the hints add up to 600 in a room of 400: First is held at its
    // minimum of 300 and Second shrinks to 100. Grid cells of 280 fit twice with a gap of 40,
    // exactly 600, but wrap with 42. Zero columns works as one.
    const struct {
        const char* group;
        Rect first, second;
    } cases[] = {
        {R"("HorizontalLayout": {"padding": 10, "spacing": 20})",
         {10, -110, 100, 100},
         {130, -110, 100, 100}},
        {R"("VerticalLayout": {"alignment": "Center"})", {250, -200, 100, 100}, {250, -300, 100, 100}},
        {R"("HorizontalLayout": {"expandWidth": true, "alignment": "Top"})",
         {100, -100, 100, 100},
         {400, -100, 100, 100}},
        {R"("HorizontalLayout": {"controlWidth": true})", {0, -100, 150, 100}, {150, -100, 450, 100}},
        {R"("VerticalLayout": {"controlHeight": true, "controlWidth": true})",
         {0, -300, 150, 300},
         {0, -400, 600, 100}},
        {R"("GridLayout": {"cellSize": [280, 50], "spacing": 40})", {0, -50, 280, 50}, {320, -50, 280, 50}},
        {R"("GridLayout": {"cellSize": [280, 50], "spacing": 42})", {0, -50, 280, 50}, {0, -142, 280, 50}},
        {R"("GridLayout": {"columns": 0, "alignment": "BottomRight"})",
         {500, -300, 100, 100},
         {500, -400, 100, 100}},
    };
    for (const auto& [group, first, second] : cases) {
        // The inactive child and the ignored one come first, so either would push First out of
        // place if it were given room.
        const auto screen = Show(std::string(R"({"UiRect": {"size": [600, 400], "pivot": [0, 1]}, )") +
                                 group + R"(, "children": [
            {"UiRect": {}, "active": false}, {"UiRect": {}, "LayoutHint": {"ignore": true}},
            {"name": "First", "UiRect": {}, "LayoutHint": {"width": 150, "height": 300, "minHeight": 300}},
            {"name": "Second", "UiRect": {"pivot": 1}, "LayoutHint": {"height": 300, "flexibleWidth": 1}}]})");
        EXPECT_EQ(BoxOf("First"), first) << group;
        EXPECT_EQ(BoxOf("Second"), second) << group;
        DestroyImmediate(screen);
    }
}

TEST_F(LayoutTest, AChangeDeepInsideResizesTheFittedListsAroundIt) {
    Show(
        R"({"name": "List", "UiRect": {"pivot": [0, 1]}, "VerticalLayout": {"spacing": 10}, "SizeFitter": {"height": true}, "children": [
        {"UiRect": {}, "VerticalLayout": {"padding": 5}, "SizeFitter": {"height": true}, "children": [
            {"name": "Item", "UiRect": {}}, {"name": "Extra", "UiRect": {}, "active": false}]},
        {"name": "Last", "UiRect": {}}]})");
    // The inner list is 100 plus twice 5 of padding; with the gap of 10 and Last at 100 that makes
    // 220.
    EXPECT_EQ(BoxOf("List").height, 220);
    Named("Extra").SetActive(true);
    EXPECT_EQ(BoxOf("List").height, 320);
    The("Item").SetSize({100, 40});
    // The inner list is now 40 + 100 + 10 = 150 high, so Last starts at -160 and ends at -260.
    EXPECT_EQ(BoxOf("Last").y, -260);
    DestroyImmediate(&Named("Extra"));
    // With only Item left the inner list is 50 high, which makes 50 + 10 + 100.
    EXPECT_EQ(BoxOf("List").height, 160);
}

}  // namespace
}  // namespace Rungs
