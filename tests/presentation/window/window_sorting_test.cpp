/*
 * Checks the sorting order that a window's canvas receives when the window opens. Opened builds a
 * window from JSON on a given layer and opens it, and Order reads the number back. Windows opened
 * earlier in a test stay open and keep their places, so the expected numbers depend on the order
 * of the calls.
 */
#include "engine/ui/canvas.h"
#include "tests/presentation/window/window_fixture.h"

namespace Rungs::Brask::WindowSystem {
namespace {

using testing::ElementsAre;

class WindowSortingTest : public WindowTest {
protected:
    static Window& Opened(int layer, const std::string& canvas = "{}", const Ref<Transform>& parent = {}) {
        const std::string json =
            R"({"active": false, "UiRect": {}, "Canvas": )" + canvas +
            R"(, "Window": {"sortingConfig": {"useWindowSorting": true, "windowSortingLayerId": )" +
            std::to_string(layer) + "}}}";
        Window& window = *InstantiateJson(json, parent)->GetComponent<Window>();
        window.Open();
        return window;
    }

    static int Order(const Window& window) { return window.GetComponent<Canvas>()->SortingOrder(); }
};

TEST_F(WindowSortingTest, EachLayerStartsItsOwnBand) {
    // Bands are 25 apart and begin at 5, so layer 2 starts at 5 + 2 * 25 = 55. Layer 7 has no
    // band: its window keeps order 0 and an error is logged.
    for (const auto& [layer, start] : {std::pair{0, 5}, {1, 30}, {2, 55}, {3, 80}, {7, 0}})
        EXPECT_EQ(Order(Opened(layer)), start) << layer;
    EXPECT_EQ(log.Take(LogKind::Error, "window sorting layer id: 7"), 1);
}

TEST_F(WindowSortingTest, TheLatestRequestIsOnTopAndGapsClose) {
    Window &a = Opened(2), &b = Opened(2), &c = Opened(2);
    // Opening an open window again counts as the latest request: a goes from 55 to 57, and b and c
    // each move down by one.
    a.Open();
    EXPECT_THAT((std::vector{Order(a), Order(b), Order(c)}), ElementsAre(57, 55, 56));

    b.Close();
    DestroyImmediate(&c.Object());
    Window& d = Opened(2);
    EXPECT_THAT((std::vector{Order(a), Order(d)}), ElementsAre(55, 56));
}

TEST_F(WindowSortingTest, OnlyCanvasesWithComparableOrdersAreNumberedTogether) {
    const Ref<Transform> outer = &Show("")->GetTransform();
    const struct {
        const char* canvas;
        bool nested;
        // World-space canvases are numbered apart from the screen-space ones, and apart again for
        // each sorting layer. The nested canvas without overrideSorting takes no number, which is
        // why the last one gets 57 and not 58.
        int order;
    } inTurn[] = {{"{}", false, 55},
                  {R"({"renderMode": "ScreenSpaceCamera"})", false, 56},
                  {R"({"renderMode": "WorldSpace"})", false, 55},
                  {R"({"renderMode": "WorldSpace", "sortingLayer": "Foreground"})", false, 55},
                  {R"({"renderMode": "WorldSpace"})", false, 56},
                  {"{}", true, 0},
                  {R"({"overrideSorting": true})", true, 57}};
    for (const auto& [canvas, nested, order] : inTurn)
        EXPECT_EQ(Order(Opened(2, canvas, nested ? outer : nullptr)), order) << canvas;
}

TEST_F(WindowSortingTest, WithoutTheDatabaseWindowsOpenUnnumbered) {
    // An asset of another type takes the database's path, so no database is found there. Opening
    // must still succeed and leave the canvas its own order of 3.
    WriteAsset("Brask/WindowSystem/Window Sorting Database.json", R"({"$type": "ToastSetting"})");
    Window& window = Opened(2, R"({"sortingOrder": 3})");
    EXPECT_TRUE(window.IsOpened());
    EXPECT_EQ(Order(window), 3);
    EXPECT_EQ(log.Take(LogKind::Error, "Cannot found Window Sorting Database"), 1);
}

}  // namespace
}  // namespace Rungs::Brask::WindowSystem
