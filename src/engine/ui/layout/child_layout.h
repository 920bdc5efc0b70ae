#pragma once

#include <vector>

#include "engine/render/edges.h"
#include "engine/ui/alignment.h"
#include "engine/ui/layout/layout.h"

namespace Rungs {

/// Places its active children, which it anchors to its top left corner.
class ChildLayout : public Component {
public:
    /// The room that the children and the padding need.
    virtual SizeWish Wish(int axis) = 0;
    virtual void Arrange(int axis) = 0;

    void OnEnable() override { MarkLayoutDirty(RectOf(*this)); }
    void OnDisable() override { MarkLayoutDirty(RectOf(*this)); }
    void OnChildrenChanged() override { MarkLayoutDirty(RectOf(*this)); }
    void Fields(FieldList& fields) override;

protected:
    std::vector<UiRect*> Members() const;
    /// The size inside the padding.
    float Room(int axis) const { return RectOf(*this).Size()[axis] - padding.Total()[axis]; }
    /// How much of `spare` room the alignment puts before the children.
    float Lead(int axis, float spare) const;
    /// `start` runs from the padding's left or top edge.
    void Place(UiRect& child, int axis, float start, float size) const;

    Edges padding;

private:
    Alignment alignment = Alignment::TopLeft;
};

/// Children one after another. Along an axis that it controls they get the size they wish for, less down to
/// their minimum when room is short and more when they are flexible; otherwise they keep their own.
class StackedLayout : public ChildLayout {
public:
    SizeWish Wish(int axis) override;
    void Arrange(int axis) override;
    void Fields(FieldList& fields) override;

protected:
    explicit StackedLayout(int mainAxis) : mainAxis(mainAxis) {}

private:
    SizeWish ChildWish(UiRect& child, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int mainAxis;
    float spacing = 0;
    bool control[2] = {false, false};
    /// Makes every child flexible. An uncontrolled one is aligned within its share.
    bool expand[2] = {false, false};
};

class HorizontalLayout final : public StackedLayout {
public:
    HorizontalLayout() : StackedLayout(0) {}
};

class VerticalLayout final : public StackedLayout {
public:
    VerticalLayout() : StackedLayout(1) {}
};

/// Children in cells of one size, in reading order.
class GridLayout final : public ChildLayout {
public:
    SizeWish Wish(int axis) override;
    void Arrange(int axis) override;
    void Fields(FieldList& fields) override;

private:
    int Columns() const;
    float Span(int axis, int childCount) const;

    Vec2 cellSize{100}, spacing{0};
    /// Without it, as many as fit.
    std::optional<int> columns;
};

}  // namespace Rungs
