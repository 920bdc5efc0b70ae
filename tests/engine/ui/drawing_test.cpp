/*
 * Draws small screens described in JSON on a headless renderer and checks pixels, draw counters,
 * log entries and the list of visible items. Show builds a screen, and PixelAt reads a colour at a
 * point measured in design units from the middle of the screen, with y upwards. Changes made to
 * objects between two reads must show in the second. Tests that loop over cases destroy each
 * screen, so that the next case starts on an empty one.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_item.h"
#include "engine/ui/screen_points.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/headless_renderer.h"
#include "platform/image_codec.h"
#include "tests/support/ui_test.h"

namespace Rungs {
namespace {

constexpr Rgba kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class DrawingTest : public UiTest {
protected:
    void SetUp() override {
        // The opening tag is left unfinished so that the sliced variant can add its attribute
        // before the frame part closes it. The picture is a red square of 40 with a blue square of
        // 20 in its middle.
        const std::string root = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" )";
        const std::string frame =
            R"(><rect width="40" height="40" fill="#f00"/><rect x="10" y="10" width="20" height="20" fill="#00f"/></svg>)";
        // Both pictures are written before the base SetUp, so they are already there when it runs.
        WriteAsset("frame.svg", root + frame);
        WriteAsset("sliced.svg", root + R"(data-slice="12 12 12 12")" + frame);
        UiTest::SetUp();
    }

    const RenderCounters& Counters() { return GetPlatform().GetRenderer().Counters(); }
};

TEST_F(DrawingTest, ImagesLayTheirPictureOverTheRectangle) {
    struct Sample {
        Vec2 point;
        Rgba color;
    };
    const struct {
        const char* image;
        std::vector<Sample> samples;
    } cases[] = {
        {R"("sprite": "frame")",
         {{{-210, 0}, kRed}, {{-190, 0}, kBlue}, {{0, 110}, kRed}, {{410, 0}, kBlack}}},
        {R"("sprite": "sliced")",
         {{{-396, 0}, kRed}, {{-384, 0}, kBlue}, {{0, 184}, kBlue}, {{0, 196}, kRed}}},
        {R"("sprite": "frame", "fit": "Contain")",
         {{{-210, 0}, kBlack}, {{-190, 0}, kRed}, {{-90, 0}, kBlue}}},
        {R"("sprite": "frame", "fit": "Cover")", {{{0, 190}, kBlue}, {{0, 210}, kBlack}, {{-210, 0}, kRed}}},
        {R"("sprite": "frame", "fillMethod": "FromRight", "fillAmount": 0.4)",
         {{{70, 0}, kBlack}, {{90, 0}, kBlue}, {{210, 0}, kRed}}},
        {R"("color": "#0f0", "fillMethod": "FromBottom", "fillAmount": 0.25)",
         {{{0, -110}, kGreen}, {{0, -90}, kBlack}}},
        {R"("color": "#0f0", "fillMethod": "Clockwise", "fillAmount": 0.625)",
         {{{20, 150}, kGreen}, {{-80, -100}, kGreen}, {{-100, -80}, kBlack}, {{-20, 150}, kBlack}}},
        {R"("color": "#0f0", "fillMethod": "Anticlockwise", "fillAmount": 0.125)",
         {{{-80, 100}, kGreen}, {{-100, 80}, kBlack}, {{20, 150}, kBlack}, {{20, -100}, kBlack}}},
    };
    // Stretched to 800 by 400, the red border of a quarter is 200 wide and 100 high, while sliced
    // it keeps its 10 units. Contain gives a square of 400, and Cover one of 800 cut off at the
    // rectangle. A fill of 0.4 from the right starts at x = 80 and hides the rest without
    // squeezing it. Round fills start at the top and go by true angle: 0.625 is 225 degrees, which
    // ends on the diagonal to the lower left.
    for (const auto& [image, samples] : cases) {
        const auto screen =
            Show(std::string(R"({"UiRect": {"size": [800, 400]}, "Image": {)") + image + "}}");
        for (const auto& [point, color] : samples)
            EXPECT_EQ(PixelAt(point), color) << image << " at " << point.x << ", " << point.y;
        DestroyImmediate(screen);
    }
}

TEST_F(DrawingTest, ArtThatComesToRestMagnifiedIsRasterisedAgain) {
    Show(R"({"name": "Icon", "UiRect": {"size": 80}, "Image": {"sprite": "frame"}})");
    // The icon is drawn small first, so that a picture made for that size already exists when it
    // grows.
    RunFrames();
    The("Icon").SetLocalScale(Vec3(8));
    // At 640 wide the blue part ends at 160. Enlarging the small picture eight times would smear
    // that edge across both points.
    EXPECT_EQ(PixelAt({159, 0}), kBlue);
    EXPECT_EQ(PixelAt({161, 0}), kRed);
}

TEST_F(DrawingTest, CanvasesSortByLayerAndOrderAndGroupsReachIntoThem) {
    Show(R"({"name": "Group", "UiRect": {}, "CanvasGroup": {}, "children": [
                {"name": "Inner", "UiRect": {}, "Canvas": {"sortingOrder": 5}, "Image": {"color": "#f00"}}]},
            {"UiRect": {}, "Image": {"color": "#0f0"}})");
    // The order of 5 has no effect until the nested canvas overrides sorting, so the later sibling
    // lies on top.
    EXPECT_EQ(PixelAt({0, 0}), kGreen);
    The<Canvas>("Inner").SetOverrideSorting(true);
    EXPECT_EQ(PixelAt({0, 0}), kRed);
    The<CanvasGroup>("Group").SetAlpha(0.5f);
    // The group's alpha reaches the canvas inside it although that now sorts by itself, leaving
    // half red over green.
    EXPECT_NEAR(PixelAt({0, 0}).r, 128, 2);
    // The layer outweighs the order, so the canvas goes behind in spite of its 5.
    The<Canvas>("Inner").SetSortingLayer(SortingLayer::Background);
    EXPECT_EQ(PixelAt({0, 0}), kGreen);
}

TEST_F(DrawingTest, PicturesAndTextAreMadeAgainWhenTheDeviceLosesThem) {
    // Large enough for a texture of its own, while the frame and the glyphs share one.
    WriteAsset("large.png", EncodePng(Pixels(400, 400, kGreen)));
    Show(R"({"UiRect": {"x": -300, "y": 400}, "Image": {"sprite": "frame"}},
            {"UiRect": {"x": 200, "y": 400, "size": 400}, "Image": {"sprite": "large"}},
            {"UiRect": {"y": -300, "size": [800, 300]}, "TextLabel": {"text": "Rungs", "fontSize": 150}})");
    const Pixels before = Shot();
    GetPlatform().FakeRenderer().LoseDevice();
    const Pixels after = Shot();

    const struct {
        const char* what;
        std::function<bool(Rgba)> shows;
    } parts[] = {{"the picture on the shared page", [](Rgba pixel) { return pixel == kRed; }},
                 {"the picture of its own", [](Rgba pixel) { return pixel == kGreen; }},
                 {"the text", [](Rgba pixel) { return pixel.r > 200 && pixel.r == pixel.b; }}};
    // Each part is first shown to be present with more than 100 pixels, so two equally empty
    // pictures cannot pass. Equal red and blue above 200 picks out the white text.
    for (const auto& [what, shows] : parts) {
        const auto count = std::ranges::count_if(before.data, shows);
        EXPECT_GT(count, 100) << what;
        EXPECT_EQ(std::ranges::count_if(after.data, shows), count) << what;
    }
    EXPECT_TRUE(after.data == before.data);
}

TEST_F(DrawingTest, ACameraCanvasFillsTheScreenBehindOverlays) {
    Show(R"({"UiRect": {}, "Image": {"color": "#0f0"}})");
    InstantiateJson(R"({"children": [{"name": "Eye", "Camera": {"orthographic": false}},
        {"UiRect": {}, "Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": "Eye", "sortingOrder": 9},
         "children": [{"UiRect": {"anchor": "Stretch", "margins": 20}, "Image": {"color": "#f00"}}]}]})");
    // Position and rotation of the camera must not matter, because the canvas is fitted to its
    // view.
    The<Transform>("Eye").SetPosition({7, 8, 9});
    The<Transform>("Eye").SetLocalEulerAngles({10, 20, 30});
    // The overlay stays in front although the camera canvas has an order of 9.
    EXPECT_EQ(PixelAt({0, 0}), kGreen);
    // Half the screen is 540 by 960, so a margin of 20 puts the edge at 520, between the two
    // points.
    EXPECT_EQ(PixelAt({515, 935}), kRed);
    EXPECT_EQ(PixelAt({525, 935}), kBlack);
}

TEST_F(DrawingTest, ClippedAndPlainPicturesShareOneDrawCallAndRestDrawsNothing) {
    Show(
        R"({"UiRect": {"size": 200}, "Clip": {}, "children": [{"UiRect": {"size": 600}, "Image": {"sprite": "sliced"}}]},
            {"UiRect": {"x": 400}, "Image": {"color": "#0f0"}}, {"UiRect": {"x": -400}, "Image": {"sprite": "frame"}})");
    EXPECT_EQ(PixelAt({95, 0}), kBlue);
    EXPECT_EQ(PixelAt({105, 0}), kBlack);
    // Two pixels were read but one frame was presented, since nothing changed between the reads.
    // The single draw call covers the clipped, the plain and the sprite picture.
    EXPECT_EQ(Counters().presents, 1);
    EXPECT_EQ(Counters().drawCalls, 1);
}

TEST_F(DrawingTest, ALongListSkipsOnlyWhatIsReallyOutOfSight) {
    std::string rows =
        R"({"UiRect": {"y": 5000}, "children": [{"name": "Stray", "UiRect": {}, "Image": {"color": "#f00"}}]})";
    // The rows lie from -2000 down to -9800, far below the lower edge of the screen at -960.
    for (int i = 0; i < 40; ++i)
        rows +=
            R"(, {"UiRect": {"y": )" + std::to_string(-2000 - 200 * i) + R"(}, "Image": {"color": "#0f0"}})";
    Show(R"({"name": "List", "UiRect": {}, "children": [)" + rows + "]}");
    EXPECT_EQ(PixelAt({0, 0}), kBlack);
    // The parent stays at 5000, out of sight, while its child moves to 0 and has to be drawn all
    // the same.
    The("Stray").SetAnchoredPosition({0, -5000});
    EXPECT_EQ(PixelAt({0, 0}), kRed);
    // Moving the list up by 8000 brings row 30, at -2000 - 6000, to the middle.
    The("List").SetAnchoredPosition({0, 8000});
    EXPECT_EQ(PixelAt({0, 0}), kGreen);
}

TEST_F(DrawingTest, ALabelCountsAsCoveredOnlyWhenNoneOfItShows) {
    WriteAsset("disc.svg", R"(<svg width="40" height="40"><circle cx="20" cy="20" r="20"/></svg>)");
    const struct {
        const char* cover;
        bool covered;
    } cases[] = {
        {R"("UiRect": {}, "Image": {})", true},
        {R"("UiRect": {"anchor": "Stretch"}, "Image": {"sprite": "frame", "fit": "Cover"})", true},
        {R"("UiRect": {"x": 20}, "Image": {})", false},
        {R"("UiRect": {}, "Image": {"sprite": "disc"})", false},
        {R"("UiRect": {}, "Image": {"color": "#000c"})", false},
        {R"("UiRect": {}, "Image": {"fillMethod": "FromLeft", "fillAmount": 0.5})", false},
        {R"("UiRect": {}, "Image": {}, "CanvasGroup": {"alpha": 0.9})", false},
        {R"("UiRect": {}, "Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1})", false},
    };
    // A cover counts only if it is opaque, drawn later and spans the whole label. A shift of 20,
    // round corners, a translucent colour, a half fill, a group alpha of 0.9 or a lower sorting
    // order each let some of the label show.
    for (const auto& [cover, covered] : cases) {
        const auto screen =
            Show(std::string(R"({"UiRect": {}, "TextLabel": {"text": "A"}}, {)") + cover + "}");
        RunFrames();
        EXPECT_EQ(VisibleItems().at(0).covered, covered) << cover;
        DestroyImmediate(screen);
    }
}

TEST_F(DrawingTest, ALabelTellsWhereItsLinesLieAndWhatTheyAreWrittenOn) {
    // A card whose faint shadow reaches 10 past it at the sides, 6 above and 20 below.
    WriteAsset("shadowed.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"
        data-slice="30 30 30 30"><rect width="100" height="100" opacity="0.3"/>
        <rect x="10" y="6" width="80" height="74" fill="#fff"/></svg>)");
    const struct {
        const char* card;
        int badgeX;
        std::optional<std::string> backing;
        Edges shadow;
    } cases[] = {{"{}", -100, "Badge", {}},
                 {"{}", 100, "Card", {}},
                 {R"({"sprite": "shadowed"})", 100, "Card", {10, 6, 10, 20}},
                 {"null", 100, std::nullopt, {}}};
    // The text is 300 wide, but its line sits at the lower left in less than half of that. A badge
    // at -100 therefore lies under the letters, while one at 100 only touches the empty part and
    // the card remains the backing.
    for (const auto& [card, badgeX, backing, shadow] : cases) {
        SCOPED_TRACE(badgeX);
        const auto screen =
            Show(R"({"name": "Card", "UiRect": {"size": [600, 300]}, "Image": )" + std::string(card) +
                 R"(, "children": [{"name": "Badge", "UiRect": {"size": 120, "x": )" +
                 std::to_string(badgeX) + R"(}, "Image": {}}, {"name": "Text", "UiRect": {"size": [300, 100]},
                                 "TextLabel": {"text": "AB", "alignment": "BottomLeft"}}]})");
        RunFrames();
        const std::vector<ScreenItem> items = VisibleItems();
        // Only the label is listed; the card and the badge appear just as its backing.
        ASSERT_EQ(items.size(), 1u);
        const Rect box = ScreenRectOf(The("Text"));
        const Rect& lines = items[0].textRect;
        EXPECT_NEAR(lines.x, box.x, 0.5);
        EXPECT_NEAR(lines.y, box.y, 0.5);
        EXPECT_LT(lines.width, box.width / 2);
        EXPECT_NEAR(lines.height, box.height / 2, 0.5) << "a line of 40 is 50 high";
        if (backing) {
            ASSERT_TRUE(items[0].backing);
            const Rect whole = ScreenRectOf(The(*backing));
            // The shadow is in design units, the rectangles in pixels.
            const float scale = ScreenRectOf(The("Card")).width / 600;
            // The slices keep the shadow at its drawn size on the larger card, so the solid part
            // is the card's rectangle less those fixed edges.
            const Rect solid =
                Edges{shadow.left * scale, shadow.top * scale, shadow.right * scale, shadow.bottom * scale}
                    .Inside(whole);
            for (const int axis : {0, 1}) {
                EXPECT_NEAR(items[0].backing->Min()[axis], solid.Min()[axis], 0.01);
                EXPECT_NEAR(items[0].backing->Max()[axis], solid.Max()[axis], 0.01);
            }
        } else {
            EXPECT_FALSE(items[0].backing);
        }
        DestroyImmediate(screen);
    }
}

TEST_F(DrawingTest, BadPicturesAreNamedOnceAndTheRestIsDrawn) {
    WriteAsset("torn.svg", "<svg");
    // A PNG starts with 8 bytes of signature and 25 of header, so 30 bytes end inside the header.
    WriteAsset("cut.png", EncodePng(Pixels(8, 8, kRed)).substr(0, 30));
    WriteAsset("whole.png", EncodePng(Pixels(300, 300, kGreen)));
    Show(R"({"UiRect": {}, "Image": {"sprite": "whole"}}, {"UiRect": {}, "Image": {"sprite": "torn"}},
            {"UiRect": {}, "Image": {"sprite": "cut"}}, {"UiRect": {}, "Image": {"sprite": "absent"}})");
    // The three bad pictures come later and would lie on top, so green shows that they draw
    // nothing over the good one.
    EXPECT_EQ(PixelAt({0, 0}), kGreen);
    for (const char* name : {"torn", "cut", "absent"}) EXPECT_EQ(log.Take(LogKind::Error, name), 1) << name;
}

TEST_F(DrawingTest, SurvivesAnyWindowSize) {
    Show(
        R"({"UiRect": {"anchor": "Stretch"}, "Image": {"sprite": "sliced"}}, {"UiRect": {"size": 0, "scale": 0}, "Image": {}})");
    // Some of these windows are smaller than the picture's fixed corners, and the second image has
    // neither size nor scale. The tap sends input through the same layout, and the last size is an
    // ordinary one, so the final pixel can show that drawing has recovered.
    for (const PixelSize size : {PixelSize{1, 1}, {3, 2000}, {2000, 2}, {540, 960}}) {
        GetPlatform().FakeDisplay().Resize(size);
        Tap({0, 0});
    }
    EXPECT_EQ(PixelAt({0, 0}), kBlue);
}

}  // namespace
}  // namespace Rungs
