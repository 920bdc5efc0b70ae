/*
 * Sets children in a row, a column or a grid, one axis per call. `Wish` adds up what the children
 * ask for, so that an outer group or a fitter can size this rectangle, and `Arrange` divides the
 * room it really got. Both start from `Members`, and positions are written in `Place`. Axis 0 has
 * to come before axis 1, since heights and the grid's column count follow from the present width.
 */
#include "engine/ui/layout/child_layout.h"

#include "engine/stored/fields.h"

namespace Rungs {

std::vector<UiRect*> ChildLayout::Members() const {
    std::vector<UiRect*> members;
    for (const auto& child : Object().Children()) {
        UiRect* rect = UiRect::Of(*child);
        const LayoutHint* hint = Running<LayoutHint>(*child);
        if (rect && child->IsActive() && !(hint && hint->IsIgnored())) members.push_back(rect);
    }
    return members;
}

float ChildLayout::Lead(int axis, float spare) const {
    // The y fraction counts from the bottom but `start` from the top, hence the flip. Negative
    // spare room spreads an overflow the same way.
    const Vec2 fractions = FractionsOf(alignment);
    return spare * (axis == 0 ? fractions.x : 1 - fractions.y);
}

void ChildLayout::Place(UiRect& child, int axis, float start, float size) const {
    // With split anchors the size delta is relative to the parent, so the real size is read before
    // the anchors are joined; the other axis keeps its size that way.
    Vec2 sizes = child.AnchorMin() == child.AnchorMax() ? child.SizeDelta() : child.Size();
    Vec2 position = child.AnchoredPosition();
    sizes[axis] = size;
    position[axis] = axis == 0 ? padding.left + start + size * child.Pivot().x
                               : -(padding.top + start + size * (1 - child.Pivot().y));
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(sizes);
    child.SetAnchoredPosition(position);
}

void ChildLayout::Fields(FieldList& fields) {
    fields("padding", padding);
    fields("alignment", alignment);
}

SizeWish StackedLayout::ChildWish(UiRect& child, int axis) const {
    SizeWish wish;
    if (control[axis]) {
        wish = WishOf(child, axis);
    } else {
        // An outer group may ask before the child's fitter has run. The present size would be
        // stale then, so this takes the one the fitter is going to set.
        const SizeFitter* fitter = Running<SizeFitter>(child.Object());
        const bool unsettled = fitter && fitter->Fits(axis);
        wish.minimum = wish.preferred = unsettled ? WishOf(child, axis).preferred : child.Size()[axis];
    }
    if (expand[axis]) wish.flexible = std::max(wish.flexible, 1.0f);
    return wish;
}

SizeWish StackedLayout::Wish(int axis) {
    const std::vector<UiRect*> members = Members();
    const auto join = [&](float a, float b) { return axis == mainAxis ? a + b : std::max(a, b); };
    SizeWish total;
    for (UiRect* child : members) {
        const SizeWish wish = ChildWish(*child, axis);
        total.minimum = join(total.minimum, wish.minimum);
        total.preferred = join(total.preferred, wish.preferred);
    }
    // Without the check for empty, the unsigned `size() - 1` would wrap round to a huge number of
    // gaps.
    const float gaps = axis == mainAxis && !members.empty() ? spacing * (members.size() - 1) : 0;
    total.minimum += gaps + padding.Total()[axis];
    total.preferred += gaps + padding.Total()[axis];
    return total;
}

void StackedLayout::Arrange(int axis) {
    axis == mainAxis ? ArrangeAlong() : ArrangeAcross();
}

void StackedLayout::ArrangeAlong() {
    const std::vector<UiRect*> members = Members();
    std::vector<SizeWish> wishes;
    // One spacing is added up front because the loop takes one off per child, though n children
    // have n - 1 gaps. Room 300, spacing 10 and two children of 100 leave 310 - 220 = 90.
    float spare = Room(mainAxis) + spacing, give = 0, flexible = 0;
    for (UiRect* child : members) {
        const SizeWish wish = wishes.emplace_back(ChildWish(*child, mainAxis));
        spare -= wish.preferred + spacing;
        give += wish.preferred - wish.minimum;
        flexible += wish.flexible;
    }
    // The part of the way from preferred to minimum. Two children that prefer 150, with minimum
    // 50, in a room of 200 without spacing: spare -100, give 200, so each loses 0.5 * 100.
    const float squeeze = spare < 0 && give > 0 ? std::min(-spare / give, 1.0f) : 0;
    const float share = spare > 0 && flexible > 0 ? spare / flexible : 0;

    float start = Lead(mainAxis, spare + squeeze * give - share * flexible);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const SizeWish& wish = wishes[i];
        const float cell = wish.preferred - squeeze * (wish.preferred - wish.minimum) + share * wish.flexible;
        const float size = control[mainAxis] ? cell : members[i]->Size()[mainAxis];
        Place(*members[i], mainAxis, start + Lead(mainAxis, cell - size), size);
        start += (control[mainAxis] ? cell : size + share * wish.flexible) + spacing;
    }
}

void StackedLayout::ArrangeAcross() {
    const int axis = 1 - mainAxis;
    const float room = Room(axis);
    for (UiRect* child : Members()) {
        float size = child->Size()[axis];
        if (control[axis]) {
            const SizeWish wish = ChildWish(*child, axis);
            // The minimum wins over the room: room 80, preferred 100 and minimum 90 give 90, and
            // the child overflows.
            size = std::max(wish.flexible > 0 ? room : std::min(wish.preferred, room), wish.minimum);
        }
        Place(*child, axis, Lead(axis, room - size), size);
    }
}

void StackedLayout::Fields(FieldList& fields) {
    ChildLayout::Fields(fields);
    fields("spacing", spacing);
    fields("controlWidth", control[0]);
    fields("controlHeight", control[1]);
    fields("expandWidth", expand[0]);
    fields("expandHeight", expand[1]);
}

int GridLayout::Columns() const {
    const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
    // The last cell needs no gap, so one spacing is added: cells of 100 with spacing 10 fit 330 /
    // 110 = 3 times into 320. The 0.01 keeps rounding from losing a column that fits exactly.
    return std::max(columns.value_or(static_cast<int>((Room(0) + spacing.x + 0.01f) / pitch)), 1);
}

float GridLayout::Span(int axis, int childCount) const {
    // Rows round up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int cells = axis == 0 ? std::min(childCount, Columns()) : (childCount + Columns() - 1) / Columns();
    return cells == 0 ? 0 : cells * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

SizeWish GridLayout::Wish(int axis) {
    const float size = Span(axis, static_cast<int>(Members().size())) + padding.Total()[axis];
    return {size, size};
}

void GridLayout::Arrange(int axis) {
    const std::vector<UiRect*> members = Members();
    const int count = static_cast<int>(members.size()), perRow = Columns();
    const float lead = Lead(axis, Room(axis) - Span(axis, count));
    for (int i = 0; i < count; ++i) {
        const int cell = axis == 0 ? i % perRow : i / perRow;
        Place(*members[i], axis, lead + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

void GridLayout::Fields(FieldList& fields) {
    ChildLayout::Fields(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
}

}  // namespace Rungs
