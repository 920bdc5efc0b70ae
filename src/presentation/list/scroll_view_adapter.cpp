/*
 * Shows a long grid of cells with a fixed set of rows that are moved and refilled as the view
 * scrolls. `Init` builds the rows once, and the methods that fill or jump run it first. A scroll
 * event asks `RowsBehind` how far the rows lag and recycles up to two of them; if that is not
 * enough it sets `outrun`, and `OnFrame` shifts the whole set at once. Jumps shift the whole set
 * directly. `rows` stays in order from top to bottom with consecutive indices, from which
 * positions and cell numbers are worked out.
 */
#include "presentation/list/scroll_view_adapter.h"

#include <algorithm>
#include <cmath>

#include "engine/essentials.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/layout.h"
#include "foundation/extensions/scroll_view_extension.h"
#include "foundation/extensions/transform_extension.h"

namespace Rungs::Brask::UI {
namespace {

constexpr int kSpareRows = 2;
// Bounds how many rows a single scroll event refills.
constexpr int kMostRowsPerScroll = 2;
constexpr float kScrollBackSeconds = 0.5f;
/// In rows: a row that lies right on a limit has not passed it.
constexpr double kTolerance = 0.00005;

void HangFromCorner(UiRect& rect) {
    rect.SetAnchors(ScrollViewAdapter::Config::kAnchorMin, ScrollViewAdapter::Config::kAnchorMax);
    rect.SetPivot(ScrollViewAdapter::Config::kPivot);
}

Ref<UiRect> CreateRect(std::string name, const Ref<UiRect>& parent, Vec2 size) {
    UiRect* rect = UiRect::Of(*SceneObject::Create<UiRect>(std::move(name), parent));
    HangFromCorner(*rect);
    rect->SetSizeDelta(size);
    return rect;
}

}  // namespace

void ScrollViewAdapter::Init() {
    if (inited) return;
    InitContentRect();
    CalculateRowSize();
    CreateRectSyncer();
    InitRow();
    scrollView->onValueChanged.AddListener({this, &ScrollViewAdapter::ScrollView_OnValueChanged});
    // Must be set before the next call, which runs `Init` again and would otherwise recurse
    // without end.
    inited = true;
    UpdateCellValueAllRow();
}

void ScrollViewAdapter::InitContentRect() {
    UiRect& content = *scrollView->Content();
    HangFromCorner(content);
    content.SetAnchoredPosition({0, content.AnchoredPosition().y});
}

void ScrollViewAdapter::CalculateRowSize() {
    // The height includes the gap below a row, but the width leaves out the gap after the last
    // column: six cells of 100 with a spacing of 10 give 650 by 110.
    rowSize = {columnCount * (cellSize.x + spacing.x) - spacing.x, cellSize.y + spacing.y};
}

void ScrollViewAdapter::CreateRectSyncer() {
    if (!rectSyncer) rectSyncer = CreateRect("Rect Syncer", scrollView->Viewport(), {0, 0});
}

void ScrollViewAdapter::InitRow() {
    TransformExtension::DestroyAllChild(*scrollView->Content());
    // The count below divides by this height, so without one there are no rows.
    if (rowSize.y <= 0) return;
    UpdateLayout();
    const float height = RectOf(*scrollView).Size().y - scrollView->VerticalScrollbarSpacing();
    // A height of 550 with rows of 100 gives 6 + 2 = 8 rows.
    const int count = static_cast<int>(std::ceil(height / rowSize.y)) + kSpareRows;
    for (int index = 0; index < count; ++index) {
        rows.push_back({CreateRect("Row", scrollView->Content(), rowSize), index});
        Place(rows.back(), index);
        InitCellInRow(*rows.back().rect);
    }
}

void ScrollViewAdapter::InitCellInRow(UiRect& row) {
    for (int column = 0; column < columnCount; ++column) {
        UiRect& cell = *Instantiate(templateCell, &row);
        cell.SetAnchors(Config::kAnchorMin, Config::kAnchorMax);
        cell.SetSizeDelta(cellSize);
        const Vec2 corner(padding.left + column * (cellSize.x + spacing.x), 0);
        // The anchored position is that of the cell's pivot, which comes from the template. For a
        // centred pivot and a size of 100 the corner is moved by (50, -50).
        cell.SetAnchoredPosition(corner + (cell.Pivot() - Config::kPivot) * cellSize);
    }
}

void ScrollViewAdapter::InitContentSize() {
    CalculateRowSize();
    // A last row that is partly filled counts in full: 20 cells in 6 columns need 4 rows, where an
    // integer division would give 3.
    const double rowCount = columnCount > 0 ? std::ceil(static_cast<double>(totalCell) / columnCount) : 0;
    scrollView->Content()->SetSizeDelta({rowSize.x, rowCount * rowSize.y + padding.top + padding.bottom});
}

void ScrollViewAdapter::SetTotalCell(int total) {
    InitIfNeed();
    totalCell = total;
    InitContentSize();
}

void ScrollViewAdapter::SetVerticalNormalizedPosition(float pos) {
    InitIfNeed();
    // A glide still running would pull the view away from the new position.
    tweenerVerticalNormalizedPos.Kill();
    scrollView->SetVerticalNormalizedPosition(pos);
    UpdateAllRowToView();
}

void ScrollViewAdapter::ScrollVerticalToCell(int cellIndex, float anchorWithViewPort) {
    InitIfNeed();
    tweenerVerticalNormalizedPos.Kill();
    const int row = columnCount > 0 ? cellIndex / columnCount : 0;
    // With cells 100 high, a spacing of 10 and paddings of 20 above and 5 below, cell 20 of 6
    // columns is in row 3, at a depth of 100 + 20 + 330 - 5 = 445.
    const float depth = cellSize.y + padding.top + rowSize.y * row - padding.bottom;
    ScrollViewExtension::ScrollVerticalTo(*scrollView, Vec3(0, -depth, 0), anchorWithViewPort);
    CatchUpWithView();
}

// An anchored position is relative to the rectangle's own parent, so a helper in the viewport is
// put at the same place and read instead.
Vec2 ScrollViewAdapter::GetAnchoredPositionInViewportSpace(const UiRect& rectInContent) {
    CreateRectSyncer();
    rectSyncer->SetPosition(rectInContent.Position());
    return rectSyncer->AnchoredPosition();
}

// Measures at the second row and the last but one, which leaves a spare row at either end. With a
// step of 100, a second row whose top is 250 above the view gives ceil(2.5) - 1 = 2 rows to send
// down. A last but one row whose top is 50 below the view gives floor(-0.5) = -1, so one row goes
// up, even to index -1 at the head of the list.
int ScrollViewAdapter::RowsBehind() {
    const double step = rowSize.y * scrollView->Content()->LocalScale().y;
    if (rows.size() < 2 || step <= 0) return 0;
    const double secondAboveTop = GetAnchoredPositionInViewportSpace(*rows[1].rect).y;
    const double lastButOneAboveBottom =
        GetAnchoredPositionInViewportSpace(*rows[rows.size() - 2].rect).y + scrollView->Viewport()->Size().y;
    const double goneAbove = std::ceil(secondAboveTop / step - kTolerance) - 1;
    const double roomBelow = std::floor(lastButOneAboveBottom / step + kTolerance);
    // Never so many down that the next check would send one back.
    return static_cast<int>(std::min(std::max(goneAbove, 0.0), roomBelow));
}

void ScrollViewAdapter::Place(Row& row, int index) {
    row.index = index;
    row.rect->SetAnchoredPosition({0, -static_cast<double>(index) * rowSize.y - padding.top});
}

ScrollViewAdapter::Row ScrollViewAdapter::Recycle(bool downwards) {
    // Taken before the rotation, which changes the front and back rows. Of rows 4 to 11, going
    // down turns row 4 into 12, and going up turns row 11 into 3.
    const int index = downwards ? rows.back().index + 1 : rows.front().index - 1;
    std::rotate(rows.begin(), downwards ? rows.begin() + 1 : rows.end() - 1, rows.end());
    Row& moved = downwards ? rows.back() : rows.front();
    Place(moved, index);
    return moved;
}

void ScrollViewAdapter::ScrollView_OnValueChanged(Vec2) {
    int behind = RowsBehind();
    for (int moved = 0; behind != 0 && moved < kMostRowsPerScroll; ++moved) {
        UpdateCellValueAtRow(Recycle(behind > 0));
        // Measured afresh, since the move changed which rows are the second and the last but one.
        behind = RowsBehind();
    }
    outrun = behind != 0;
    UpdateSiblingIndex();
}

void ScrollViewAdapter::OnFrame() {
    if (std::exchange(outrun, false)) CatchUpWithView();
}

// One shift for all rows keeps their indices consecutive: rows 0 to 7 that are 30 behind become 30
// to 37. The cells still show their old values until the caller fills them.
void ScrollViewAdapter::MoveAllRowToView() {
    const int behind = RowsBehind();
    for (Row& row : rows) Place(row, row.index + behind);
    UpdateSiblingIndex();
}

void ScrollViewAdapter::UpdateAllRowToView() {
    MoveAllRowToView();
    UpdateCellValueAllRow();
}

// Unlike `UpdateAllRowToView`, this starts no glide back from beyond the end.
void ScrollViewAdapter::CatchUpWithView() {
    MoveAllRowToView();
    FillAllRow();
}

void ScrollViewAdapter::UpdateSiblingIndex() {
    if (!updateSiblingIndex) return;
    for (int i = 0; i < std::ssize(rows); ++i) rows[i].rect->Object().SetSiblingIndex(i);
}

void ScrollViewAdapter::UpdateCellValueAllRow() {
    InitIfNeed();
    // Below 0 the view is past the bottom, as it can be once the list has become shorter.
    if (scrollView->VerticalNormalizedPosition() < 0) TweenVerticalNormalizedPos(0, kScrollBackSeconds);
    FillAllRow();
}

void ScrollViewAdapter::FillAllRow() {
    for (const Row& row : rows) UpdateCellValueAtRow(row);
}

// Takes a copy, so the row's index and rectangle hold even if a `setCellValue` listener causes
// `rows` to be reordered.
void ScrollViewAdapter::UpdateCellValueAtRow(Row row) {
    for (int column = 0; column < row.rect->ChildCount(); ++column) {
        const std::int64_t index = std::int64_t{row.index} * columnCount + column;
        // With 20 cells in 6 columns, row 3 shows cells 18 and 19 and hides the other four. Rows
        // above the list need their own check, as their negative numbers are also below the total.
        const bool shown = row.index >= 0 && index < totalCell;
        SceneObject& cell = row.rect->Object().Child(column);
        cell.SetActive(shown);
        if (shown) setCellValue.Invoke({&cell, static_cast<int>(index)});
    }
}

void ScrollViewAdapter::TweenVerticalNormalizedPos(float endValue, float duration) {
    tweenerVerticalNormalizedPos.Kill();
    tweenerVerticalNormalizedPos = Tweens::VerticalScroll(scrollView, endValue, duration);
}

void ScrollViewAdapter::Padding::Fields(FieldList& fields) {
    fields("left", left);
    fields("top", top);
    fields("bottom", bottom);
}

void ScrollViewAdapter::Fields(FieldList& fields) {
    fields("scrollView", scrollView);
    fields("templateCell", templateCell);
    fields("columnCount", columnCount);
    fields("padding", padding);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("updateSiblingIndex", updateSiblingIndex);
    fields("setCellValue", setCellValue);
}

}  // namespace Rungs::Brask::UI
