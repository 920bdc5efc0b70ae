/*
 * Works out a rectangle from its placement and its parent's rectangle whenever it is asked for, so
 * a parent that changes size has no results to push down. The one thing cached here is the list of
 * child extents, kept with the rectangle it was computed for. Changes of anchors, pivot and size
 * go through `Reshape`, which also queues layout; a new position only reports a changed pose.
 */
#include "engine/ui/ui_rect.h"

#include <glm/gtc/quaternion.hpp>

#include "base/core/error.h"
#include "engine/render/design_screen.h"
#include "engine/render/projection.h"
#include "engine/ui/layout/layout.h"

namespace Rungs {
namespace {

constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    const Placement before = placement;
    placement.anchorMin = min;
    placement.anchorMax = max;
    Reshape(before);
}

void UiRect::SetPivot(Vec2 value) {
    const Placement before = placement;
    placement.pivot = value;
    Reshape(before);
}

void UiRect::SetSizeDelta(Vec2 value) {
    const Placement before = placement;
    placement.sizeDelta = value;
    Reshape(before);
}

void UiRect::SetAnchoredPosition3D(Vec3 value) {
    if (std::exchange(placement.position, value) != value) OnPoseChanged();
}

void UiRect::SetSize(Vec2 size) {
    // The inverse of `RectWithin`: in a parent 800 wide with anchors 0 and 1, a width of 700 gives
    // a delta of -100.
    SetSizeDelta(size - ParentRect().Size() * (AnchorMax() - AnchorMin()));
}

void UiRect::SetSizeAlong(int axis, float size) {
    Vec2 delta = SizeDelta();
    delta[axis] = size - ParentRect().Size()[axis] * (AnchorMax() - AnchorMin())[axis];
    SetSizeDelta(delta);
}

void UiRect::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

Rect UiRect::ParentRect() const {
    // Only the direct parent counts, so below a plain transform the anchors refer to the design
    // screen.
    const UiRect* parent = RectAbove();
    return parent && !roles.fillsScreen ? parent->LocalRect() : DesignScreen();
}

void UiRect::SetLocalPosition(Vec3 position) {
    const Rect parent = ParentRect();
    SetAnchoredPosition3D(
        position - Vec3(parent.Min() + parent.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot()), 0));
}

Rect UiRect::RectWithin(const Rect& parent) const {
    // With a parent 800 wide, anchors 0.25 and 0.75 and a delta of 20, the width is 420, and a
    // pivot of 0.5 puts the left edge at -210.
    const Vec2 size = parent.Size() * (AnchorMax() - AnchorMin()) + SizeDelta();
    return {-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
}

Vec3 UiRect::PositionWithin(const Rect& parent) const {
    return placement.position +
           Vec3(parent.Min() + parent.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot()), 0);
}

Mat4 UiRect::ToParentWithin(const Rect& parent) const {
    Mat4 matrix = glm::mat4_cast(LocalRotation());
    // Scaling the columns of the rotation applies the scale first, then the rotation; the last
    // column then adds the translation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= LocalScale()[axis];
    matrix[3] = Vec4(PositionWithin(parent), 1);
    return matrix;
}

const std::vector<Rect>& UiRect::ChildExtents(const Rect& own) {
    // The flag alone is not enough: a resize clears the extents of the ancestors but not those
    // below, so these are checked against the rectangle they were made for.
    if (extentsKnown && extentsFor == own) return childExtents;
    extentsKnown = true;
    extentsFor = own;
    childExtents.clear();
    for (const auto& object : Object().Children()) {
        UiRect* child = Of(*object);
        if (!object->IsActive() || !child) {
            // Each child gets an entry, which keeps the list in step with `Children()`. The
            // content of an active child with a plain transform is not measured, so it gets the
            // huge box.
            childExtents.push_back(object->IsActive() ? kEverywhere : Rect{});
            continue;
        }
        const Rect area = child->RectWithin(own);
        Rect extent = area;
        for (const Rect& inner : child->ChildExtents(area)) extent = Union(extent, inner);
        childExtents.push_back(ProjectBounds(child->ToParentWithin(own), extent));
    }
    return childExtents;
}

void UiRect::ForgetExtents() {
    for (UiRect* rect = this; rect && rect->extentsKnown; rect = rect->RectAbove())
        rect->extentsKnown = false;
}

void UiRect::OnPoseChanged() {
    Transform::OnPoseChanged();
    // Its own extents are in local space and survive a move; the parent's boxes are what hold the
    // old pose.
    if (UiRect* parent = RectAbove()) parent->ForgetExtents();
}

void UiRect::Reshape(const Placement& before) {
    // The setters assign first and pass the old placement, so a layout that sets the same size
    // again queues no further work.
    if (placement == before) return;
    OnPoseChanged();
    MarkLayoutDirty(*this);
}

void UiRect::OnEnable() {
    ForgetExtents();
    MarkLayoutDirty(*this);
}

void UiRect::OnParentChanged() {
    MarkLayoutDirty(*this);
}

void UiRect::OnChildrenChanged() {
    ForgetExtents();
}

UiRect& RectOf(const Component& component) {
    UiRect* rect = UiRect::Of(component.Object());
    if (!rect) throw InvalidOperationError(component.Object().Path() + " needs a UiRect");
    return *rect;
}

}  // namespace Rungs
