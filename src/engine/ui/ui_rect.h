#pragma once

#include <vector>

#include "base/math/rect.h"
#include "engine/core/scene_object.h"

namespace Rungs {

class Canvas;
class CanvasGroup;
class Graphic;

/// The transform of an interface object: a rectangle placed against its parent's. The anchors are fractions
/// of the parent's rectangle, or of the screen where the parent has none. The size is the span between them
/// plus the size delta; the anchored position is the pivot's offset from its place within that span.
class UiRect final : public Transform {
public:
    /// What drawing and pointing ask about the object. Each component keeps its own entry up to date.
    struct Roles {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        Canvas* canvas = nullptr;
        bool fillsScreen = false;
        bool clips = false;
        /// Components that take the pointer over the whole rectangle, drawn or not.
        int pointerAreas = 0;
    };

    /// Null for an object with a plain transform.
    static UiRect* Of(const SceneObject& object) {
        Transform& transform = object.GetTransform();
        return &transform.Kind() == &kComponentKind<UiRect> ? static_cast<UiRect*>(&transform) : nullptr;
    }

    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    void SetAnchorMin(Vec2 value) { SetAnchors(value, AnchorMax()); }
    void SetAnchorMax(Vec2 value) { SetAnchors(AnchorMin(), value); }
    void SetAnchors(Vec2 min, Vec2 max);
    /// The local origin, as fractions of the size from the lower left corner.
    Vec2 Pivot() const { return placement.pivot; }
    void SetPivot(Vec2 value);
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 AnchoredPosition() const { return placement.position; }
    void SetAnchoredPosition(Vec2 value) { SetAnchoredPosition3D(Vec3(value, placement.position.z)); }
    Vec3 AnchoredPosition3D() const { return placement.position; }
    void SetAnchoredPosition3D(Vec3 value);

    /// Layouts change sizes late in the frame; `UpdateLayout` brings them up to date sooner.
    Vec2 Size() const { return LocalRect().Size(); }
    /// These keep the anchors. Axis 0 is x and 1 is y.
    void SetSize(Vec2 size);
    void SetSizeAlong(int axis, float size);
    /// Covers the parent exactly.
    void Stretch();

    /// In local space, so about the pivot.
    Rect LocalRect() const { return RectWithin(ParentRect()); }
    /// What the anchors refer to, in the parent's local space.
    Rect ParentRect() const;
    Vec3 LocalPosition() const override { return PositionWithin(ParentRect()); }
    void SetLocalPosition(Vec3 position) override;

    /// For walks down the tree, which know the parent's rectangle already.
    Rect RectWithin(const Rect& parent) const;
    Mat4 ToParentWithin(const Rect& parent) const;
    /// For each child, a box in local space around all the rectangles in it. `own` is `LocalRect()`.
    const std::vector<Rect>& ChildExtents(const Rect& own);

    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void Fields(FieldList& fields) override;

    Roles roles;

private:
    friend class LayoutQueue;

    struct Placement {
        bool operator==(const Placement&) const = default;

        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{100};
        Vec3 position{0};
    };

    void OnPoseChanged() override;
    /// Applies a change of anchors, pivot or size.
    void Reshape(const Placement& before);
    Vec3 PositionWithin(const Rect& parent) const;
    UiRect* RectAbove() const { return Object().Parent() ? Of(*Object().Parent()) : nullptr; }
    void ForgetExtents();

    Placement placement;
    bool layoutQueued = false;
    bool extentsKnown = false;
    Rect extentsFor;
    std::vector<Rect> childExtents;
};

/// The rectangle of a component's object. Throws `InvalidOperationError` if it has a plain transform.
UiRect& RectOf(const Component& component);

}  // namespace Rungs
