/*
 * Checks size limits, lines and star rows by what they show: the resulting box, a pixel, or the
 * names of the stars in a row. The tests build their scene from JSON, change one widget through
 * its methods and read the result straight away. The two star widgets are fed the same counts, so
 * they have to agree on the row.
 */
#include "presentation/widgets/display/line_mesh_ui.h"
#include "presentation/widgets/display/stars.h"
#include "tests/presentation/widgets/widget_test.h"

namespace Rungs::Brask::UI {
namespace {

TEST_F(WidgetTest, SizeLimitsFollowEveryResize) {
    Show(R"({"name": "Box", "UiRect": {"size": [600, 40]}, "LayoutElementMaxSize": {"useMaxWidth": true},
             "LayoutElementMinSize": {"useMinHeight": true}})");
    // The default limits are a largest width of 500 and a least height of 100, so 600 by 40
    // becomes 500 by 100, while 400 by 300 fits and stays.
    EXPECT_EQ(BoxOf("Box").Size(), Vec2(500, 100));
    The("Box").SetSize({400, 300});
    EXPECT_EQ(BoxOf("Box").Size(), Vec2(400, 300));
    The("Box").SetSize({900, 300});
    EXPECT_EQ(BoxOf("Box").Size(), Vec2(500, 300));
}

TEST_F(WidgetTest, ALineShowsMovedPointsOnlyWhenTold) {
    Show(R"({"name": "Line", "UiRect": {}, "LineMeshUI": {},
             "Polyline": {"enabled": false, "startWidth": 20, "endWidth": 20, "positions": [[0, 0, 0], [100, 0, 0]]}})");
    LineMeshUI& line = The<LineMeshUI>("Line");
    EXPECT_EQ(PixelAt({50, 0}).r, 255);
    line.SetPosition(1, {300, 0, 0});
    // The redraw makes sure that the dark pixel comes from an unchanged mesh and not from an old
    // picture.
    RequestRedraw();
    EXPECT_EQ(PixelAt({250, 0}).r, 0);
    line.UpdateConfigChanges();
    EXPECT_EQ(PixelAt({250, 0}).r, 255);
    // Clearing the points shows without a call to UpdateConfigChanges.
    line.SetPositionCount(0);
    EXPECT_EQ(PixelAt({50, 0}).r, 0);
}

TEST_F(WidgetTest, BothStarRowsShowLevelsAlike) {
    for (const std::string name : {"e", "a", "b", "c"})
        WriteAsset(name + ".svg", R"(<svg width="1" height="1"/>)");
    Show(
        R"({"name": "e", "UiRect": {}}, {"name": "a", "UiRect": {}}, {"name": "b", "UiRect": {}}, {"name": "c", "UiRect": {}},
        {"name": "Built", "UiRect": {}, "DisplayStar": {"numberStarPerLevel": 3, "starEmptyTemplate": "../e",
                                                        "starLevelTemplates": ["../a", "../b", "../c"]}},
        {"name": "Fixed", "UiRect": {}, "DisplayStarUseChild": {"spriteLevels": ["e", "a", "b", "c"], "listStarImage": ["x", "y", "z"]},
         "children": [{"name": "x", "UiRect": {}, "Image": {}}, {"name": "y", "UiRect": {}, "Image": {}}, {"name": "z", "UiRect": {}, "Image": {}}]})");
    const struct {
        int count;
        const char* row;
    } cases[] = {{0, "eee"}, {2, "aae"}, {3, "aaa"}, {4, "baa"}, {9, "ccc"}, {10, "ccc"}, {-3, "eee"}};
    // With three stars a level, 4 fills the first level and puts one star of the second in front:
    // baa. Counts past either end show the full or the empty row.
    for (const auto& [count, row] : cases) {
        The<DisplayStar>("Built").SetStar(count);
        The<DisplayStarUseChild>("Fixed").SetStar(count);
        std::string built, fixed;
        for (const auto& star : Named("Built").Children()) built += star->Name();
        for (const auto& star : Named("Fixed").Children())
            fixed += star->GetComponent<Image>()->GetSprite()->Name();
        EXPECT_EQ(built, row) << count;
        EXPECT_EQ(fixed, row) << count;
        // The comparison with true asks for exactly 1, so just one of the two rows logs that 10
        // has no template.
        EXPECT_EQ(log.Take("Không có star template cho mức: "), count > 9) << count;
    }
    // The last count was -3, and what is kept is 0.
    EXPECT_EQ(The<DisplayStar>("Built").NumberStarCurrent(), 0);
}

}  // namespace
}  // namespace Rungs::Brask::UI
