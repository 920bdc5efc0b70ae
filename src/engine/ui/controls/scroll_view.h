#pragma once

#include <optional>

#include "engine/stored/event_list.h"
#include "engine/ui/pointer/handlers.h"
#include "engine/ui/ui_rect.h"

namespace Rungs {

/// Moves its content within the content's parent, the viewport, by dragging and by the wheel. It runs on real
/// time, and does not clip: put a `Clip` on the viewport. Content that is smaller than the viewport rests
/// where its pivot says.
class ScrollView : public Component, public DragHandler {
public:
    Ref<UiRect> Content() const { return content; }
    void SetContent(Ref<UiRect> value) { content = std::move(value); }
    Ref<UiRect> Viewport() const;

    bool IsHorizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool IsVertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    /// The gap between the scrollbar and the right edge of its parent.
    float VerticalScrollbarSpacing() const { return verticalScrollbarSpacing; }

    /// 0 with the left or bottom edges aligned and 1 with the right or top ones; beyond that when pulled past
    /// an end. Content that fits is at (0, 1). Setting a new position stops the movement along that axis.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

    /// Of the content, in units a second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement() { velocity = {0, 0}; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    bool DragsAlong(int axis) const override { return content && (axis == 0 ? horizontal : vertical); }
    void OnGrab() override { StopMovement(); }
    void OnDragBegin(const PointerInfo& pointer) override;
    void OnDrag(const PointerInfo& pointer) override;
    void OnDragEnd(const PointerInfo&) override { drag.reset(); }
    bool OnWheel(Vec2 notches) override;
    void Fields(FieldList& fields) override;

    /// With the normalized position, late in each frame in which the content has moved or a size has changed.
    EventList<Vec2> onValueChanged;

private:
    /// The anchored positions that the content may rest at; `Min()` is at normalized position 1.
    Rect Range() const;
    std::optional<Vec2> PointInViewport(Vec2 screenPoint) const;
    void SetNormalizedAlong(int axis, float position);
    void Coast(int axis, const Rect& range, float seconds);
    void ShowScrollbar(const Rect& range);

    struct Drag {
        Vec2 pointerStart, contentStart;
    };

    Ref<UiRect> content;
    bool horizontal = false, vertical = true;
    bool elastic = true, inertia = true;
    Ref<UiRect> verticalScrollbar;
    float verticalScrollbarSpacing = 0;

    std::optional<Drag> drag;
    Vec2 velocity{0}, lastPosition{0};
    std::optional<Rect> lastRange;
};

}  // namespace Rungs
