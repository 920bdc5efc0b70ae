#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"

namespace Rungs::Brask::UI {

/// Makes a vertical scroll view a grid of any number of cells, with only the rows that fit the view and two
/// more. A row that scrolls out at one end comes back in at the other, and is filled again through
/// `setCellValue`.
///
/// It builds itself on its first frame or first use, in place of the content's children, and does not follow
/// later changes of the view's height.
class ScrollViewAdapter final : public Component {
public:
    struct Padding {
        void Fields(FieldList& fields);
        float left = 0, top = 0, bottom = 0;
    };

    /// A cell's object, and the place in the list that it is to show.
    struct Cell {
        Ref<SceneObject> object;
        int index;
    };
    using SetCellValueEvent = EventList<Cell>;

    /// Rows and cells hang from their parent's top left corner.
    struct Config {
        static constexpr Vec2 kAnchorMin{0, 1}, kAnchorMax{0, 1}, kPivot{0, 1};
    };

    void Init();
    void InitIfNeed() { Init(); }

    /// Resizes the content, but fills no cell.
    void SetTotalCell(int total);
    /// Also glides back to the end of a list that is scrolled beyond it, until a jump says otherwise.
    void UpdateCellValueAllRow();
    /// Jumps: 1 is the top and 0 the bottom.
    void SetVerticalNormalizedPosition(float pos);
    /// Jumps, so that the lower edge of the cell's row, raised by the bottom padding, is at
    /// `anchorWithViewPort`: a fraction of the viewport's height from its bottom.
    void ScrollVerticalToCell(int cellIndex, float anchorWithViewPort);

    /// The rectangle's pivot, from the viewport's top left corner.
    Vec2 GetAnchoredPositionInViewportSpace(const UiRect& rectInContent);
    Ref<ScrollView> ScrollViewAttached() const { return scrollView; }

    void OnFirstFrame() override { Init(); }
    void OnFrame() override;
    void Fields(FieldList& fields) override;

    SetCellValueEvent setCellValue;

private:
    struct Row {
        Ref<UiRect> rect;
        /// Negative above the list. Kept, because positions are too coarse far down a long one.
        int index;
    };

    void InitContentRect();
    void CalculateRowSize();
    void CreateRectSyncer();
    void InitRow();
    void InitCellInRow(UiRect& row);
    void InitContentSize();

    /// How many rows have to go from the top to the bottom; negative for the other way.
    int RowsBehind();
    void Place(Row& row, int index);
    /// Moves one row to the other end, and gives it.
    Row Recycle(bool downwards);
    void ScrollView_OnValueChanged(Vec2 position);
    void MoveAllRowToView();
    void UpdateAllRowToView();
    void CatchUpWithView();
    void UpdateSiblingIndex();
    void FillAllRow();
    void UpdateCellValueAtRow(Row row);
    void TweenVerticalNormalizedPos(float endValue, float duration);

    Ref<ScrollView> scrollView;
    Ref<UiRect> templateCell;
    int columnCount = 6;
    Padding padding;
    Vec2 cellSize{100}, spacing{0};
    bool updateSiblingIndex = false;

    /// The top one first.
    std::vector<Row> rows;
    Vec2 rowSize{0};
    int totalCell = 0;
    bool inited = false;
    /// The last scroll went further than one event moves rows.
    bool outrun = false;
    Ref<UiRect> rectSyncer;
    Tween tweenerVerticalNormalizedPos;
};

}  // namespace Rungs::Brask::UI
