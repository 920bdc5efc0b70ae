/*
 * Drives a recycling scroll list frame by frame and checks which cell index lies under given
 * points of its view. Build makes a fresh scene with one list and listens to its fills: `shown`
 * maps a cell object to its latest index, while `filled` keeps the indices in the order they were
 * reported. ScrollTo moves the content, and CellAt turns a point into an index by way of `shown`.
 * Build has to come first, because it sets `list` and `content` and empties both records.
 */
#include "presentation/list/scroll_view_adapter.h"

#include <gmock/gmock.h>

#include <map>

#include "presentation/list/register.h"
#include "tests/support/ui_test.h"

namespace Rungs::Brask::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScrollViewAdapterTest : public UiTest {
protected:
    void Register(TypeRegistry& types) override { RegisterScrollViewAdapter(types); }

    /// A view of 600 by 600 in the middle of the screen. `fields` begins with a comma.
    void Build(int total, const std::string& fields = "") {
        Restart();
        // The cell's pivot is off centre on purpose: code that placed cells by pivot instead of by
        // corner would miss the points that CellAt probes.
        Show(R"({"name": "List", "UiRect": {"size": 600}, "ScrollView": {"content": "Content"},
                 "ScrollViewAdapter": {"scrollView": ".", "templateCell": "Cell")" +
             fields + R"(},
                 "children": [{"name": "Content", "UiRect": {}, "children": [
                     {"name": "Cell", "UiRect": {"pivot": [0.2, 0.7]}}]}]})");
        list = &The<ScrollViewAdapter>("List");
        content = &The("Content");
        shown.clear();
        // Listening starts before the total is set, so the first fill already reaches `shown`. A
        // recycled cell overwrites its own entry, as the key is the object and not the index.
        list->setCellValue.AddListener([this](const ScrollViewAdapter::Cell& cell) {
            shown[cell.object.Get()] = cell.index;
            filled.push_back(cell.index);
        });
        list->SetTotalCell(total);
        list->UpdateCellValueAllRow();
        RunFrames(2);
        // The first fill is dropped here, so `filled` holds just what later scrolling or jumping
        // causes.
        filled.clear();
    }

    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        RunFrames();
    }

    /// The index that is shown at a point measured from the view's top left corner, or -1.
    int CellAt(float right, float down) {
        // The view is centred on the origin, so its top left corner is (-300, 300) and `down` is
        // subtracted. A hidden cell keeps its old entry in `shown`, hence the check that it is
        // active.
        for (const auto& [cell, index] : shown) {
            const UiRect& rect = *UiRect::Of(*cell);
            if (cell->IsActive() &&
                rect.LocalRect().Contains(rect.PointToLocal({right - 300, 300 - down, 0})))
                return index;
        }
        return -1;
    }

    Ref<ScrollViewAdapter> list;
    Ref<UiRect> content;
    std::map<SceneObject*, int> shown;
    std::vector<int> filled;
};

TEST_F(ScrollViewAdapterTest, BuildsTheRowsThatFitAndTwoMoreAndHidesCellsPastTheEnd) {
    // Cells of 100 by 100 in 6 columns give 9 rows for 50 cells, so the content is 900 high. Six
    // rows fit in the view, and two spare ones make 8. At the end, 550 down is 850 into the
    // content, which is row 8: column 1 holds 8 * 6 + 1 = 49, and column 2 would be 50, past the
    // end.
    Build(50);
    EXPECT_EQ(content->ChildCount(), 8);
    EXPECT_EQ(content->Size(), Vec2(600, 900));
    list->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(CellAt(150, 550), 49);
    EXPECT_EQ(CellAt(250, 550), -1);

    Build(0);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_EQ(content->Object().GetComponentsInChildren<UiRect>().size(), 1u + 8);
}

TEST_F(ScrollViewAdapterTest, PlacesCellsByTheirCornersWhateverTheirPivot) {
    Build(7, R"(, "columnCount": 3, "cellSize": [150, 80], "spacing": [10, 20],
                "padding": {"left": 5, "top": 30, "bottom": 7})");
    // The width is 3 * 150 + 2 * 10 = 470, without the left padding. Seven cells take 3 rows, and
    // each row carries its spacing, the last one too: 30 + 3 * (80 + 20) + 7 = 337.
    EXPECT_EQ(content->Size(), Vec2(470, 337));
    // Cell 0 covers 5 to 155 across and 30 to 110 down. The points lie just inside and outside its
    // edges, in the gaps beside and below it, and just inside cell 4, which starts at (165, 130).
    const struct {
        float right, down;
        int index;
    } cases[] = {{6, 31, 0},    {4, 31, -1},  {6, 29, -1},  {154, 109, 0},
                 {160, 50, -1}, {6, 120, -1}, {166, 131, 4}};
    for (const auto& [right, down, index] : cases)
        EXPECT_EQ(CellAt(right, down), index) << right << " " << down;
}

TEST_F(ScrollViewAdapterTest, ScrollingRefillsOnlyTheRowThatChangesEnds) {
    Build(1000, R"(, "columnCount": 2, "updateSiblingIndex": true)");
    // Rows 0 to 7 exist at first. One hidden row may stay above the view, so nothing moves at 200;
    // at 201 row 0 is reused as row 8, with cells 16 and 17. On the way back rows 1 to 8 suffice
    // down to 100, and at 99 row 8 becomes row 0 again.
    ScrollTo(200);
    EXPECT_THAT(filled, IsEmpty());
    ScrollTo(201);
    EXPECT_THAT(std::exchange(filled, {}), ElementsAre(16, 17));
    // With `updateSiblingIndex` the child order follows the rows even after a row has moved from
    // the top to the end.
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(RectOf(content->Child(row)).AnchoredPosition().y, -100 * (row + 1));
    ScrollTo(100);
    EXPECT_THAT(filled, IsEmpty());
    ScrollTo(99);
    EXPECT_THAT(filled, ElementsAre(0, 1));
}

TEST_F(ScrollViewAdapterTest, TheViewIsCoveredAfterAScrollOfAnyLength) {
    Build(6000);
    // The steps mix short moves with jumps far longer than the 8 rows that exist, in both
    // directions. 99'400 is the very end: 1000 rows of 100 less the view's 600.
    for (const int y : {130, 420, 5000, 4790, 4400, 90, 99'400, 0}) {
        ScrollTo(y);
        RunFrames();
        // Integer division finds the row before the multiplication finds its first cell: y 130 and
        // down 599 give 729 / 100 = 7, so cell 42.
        for (const int down : {1, 301, 599}) EXPECT_EQ(CellAt(50, down), (y + down) / 100 * 6) << y;
    }
}

TEST_F(ScrollViewAdapterTest, JumpsThroughAMillionCellsAndBackIntoAShortenedList) {
    // The content is about 22.9 million high, where neighbouring floats are 2 apart, so rounding
    // errors would show in the last row. That row starts at cell 999'996, which puts 999'999 in
    // column 3.
    Build(1'000'000, R"(, "cellSize": [100, 137.3])");
    list->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(CellAt(350, 550), 999'999);
    // Rows of 137.3 need 5 to cover the view, plus 2 spare. The jump may fill each of these 7
    // once, but not the rows it passes over.
    EXPECT_LE(filled.size(), 7u * 6);

    list->SetTotalCell(40);
    list->SetVerticalNormalizedPosition(1);
    EXPECT_EQ(CellAt(50, 50), 0);
}

TEST_F(ScrollViewAdapterTest, ScrollsToACellAtOnce) {
    Build(6000);
    // Cell 3001 is in row 500. With 0.5 the lower edge of that row lies halfway up the view, so
    // row 501 begins at 300 down.
    list->ScrollVerticalToCell(3001, 0.5f);
    EXPECT_EQ(CellAt(150, 299), 3001);
    EXPECT_EQ(CellAt(150, 301), 3007);
}

TEST_F(ScrollViewAdapterTest, GlidesBackFromBeyondTheEnd) {
    Build(600);
    list->SetVerticalNormalizedPosition(0);
    ScrollView& view = *list->ScrollViewAttached();
    view.SetEnabled(false);  // Or its own spring would do the work.
    // The list shrinks from 100 rows to 95 while the view is at the end, which leaves the content
    // 500 too far. The normalized position is therefore below 0 until the glide is over.
    list->SetTotalCell(570);
    list->UpdateCellValueAllRow();
    RunSeconds(0.25);
    EXPECT_LT(view.VerticalNormalizedPosition(), 0);
    RunSeconds(0.3);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 1e-5);
}

TEST_F(ScrollViewAdapterTest, AJumpIsNotUndoneByTheGlideBack) {
    // The lambdas read `list` when they run, as each Build replaces it. Cell 30 is in row 5, whose
    // lower edge is at 600, so with 0 as the second argument this jump also ends at the top.
    const std::function<void()> jumps[] = {[this] { list->SetVerticalNormalizedPosition(1); },
                                           [this] { list->ScrollVerticalToCell(30, 0); }};
    for (const auto& jumpToTop : jumps) {
        Build(600);
        list->SetVerticalNormalizedPosition(0);
        list->SetTotalCell(300);
        list->UpdateCellValueAllRow();
        jumpToTop();
        // A glide that the jump had not cancelled would have time to pull the content away from
        // the top within this second.
        RunSeconds(1);
        EXPECT_EQ(CellAt(50, 50), 0);
    }
}

TEST_F(ScrollViewAdapterTest, NoColumnsOrNoRowHeightShowNothing) {
    for (const char* fields : {R"(, "columnCount": 0)", R"(, "cellSize": [100, 0])"}) {
        // With no columns or no row height there is no layout to compute, yet jumping and
        // scrolling must still work without filling a cell.
        Build(100, fields);
        list->SetVerticalNormalizedPosition(0);
        list->ScrollVerticalToCell(50, 0);
        ScrollTo(500);
        EXPECT_THAT(shown, IsEmpty()) << fields;
        EXPECT_EQ(content->Size().y, 0) << fields;
    }
}

}  // namespace
}  // namespace Rungs::Brask::UI
