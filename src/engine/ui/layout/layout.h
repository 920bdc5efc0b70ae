#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

// Layout runs late in the frame, over the rectangles marked since the last time and all that is inside them:
// first every horizontal step from the outside in, then every vertical one. Axis 0 is x and 1 is y.
namespace Rungs {

/// Asks for a layout of this rectangle and of the groups that it lies in.
void MarkLayoutDirty(UiRect& rect);
/// Lays out what is marked now, without waiting for the frame to get there.
void UpdateLayout();

/// What a rectangle asks for along one axis.
struct SizeWish {
    float minimum = 0, preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

/// From the rectangle's `LayoutHint`, else its group, else its graphic. A height is for the present width.
SizeWish WishOf(UiRect& rect, int axis);

/// A component that sizes its own rectangle in the layout pass. That pass runs when the controller is enabled
/// or disabled and whenever the rectangle's dimensions change.
class LayoutController : public Component {
public:
    virtual void LayoutHorizontal() = 0;
    virtual void LayoutVertical() = 0;

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

protected:
    void MarkDirty() { MarkLayoutDirty(RectOf(*this)); }
};

/// Gives its rectangle the size that its group, graphic or hint prefers.
class SizeFitter final : public LayoutController {
public:
    bool Fits(int axis) const { return axis == 0 ? width : height; }

    void LayoutHorizontal() override { Fit(0); }
    void LayoutVertical() override { Fit(1); }
    void Fields(FieldList& fields) override;

private:
    void Fit(int axis);

    bool width = false, height = false;
};

/// Overrides what its rectangle asks of a layout.
class LayoutHint final : public Component {
public:
    bool IsIgnored() const { return ignore; }
    SizeWish Amend(SizeWish wish, int axis) const;

    void OnEnable() override { MarkLayoutDirty(RectOf(*this)); }
    void OnDisable() override { MarkLayoutDirty(RectOf(*this)); }
    void Fields(FieldList& fields) override;

private:
    bool ignore = false;
    std::optional<float> preferred[2];
    Vec2 minimum{0}, flexible{0};
};

/// The first `T` on the object, if it is active and enabled.
template <class T>
T* Running(const SceneObject& object) {
    T* component = object.Peek<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

}  // namespace Rungs
