#pragma once

#include <optional>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/pointer/handlers.h"
#include "platform/input_event.h"

namespace Rungs {

/// Turns the frame's pointer and wheel events into calls of the handlers under them. Lives in a slot.
class PointerRouter {
public:
    PointerRouter();

    /// The object whose handlers would get a press at this screen point.
    static Ref<SceneObject> PressTargetAt(Vec2 screenPoint);

private:
    void RouteFrame();
    void Route(const PointerEvent& event);
    void Route(const WheelEvent& event);
    void Press();
    void Move();
    void Release();
    /// Ends the press or the drag without a click.
    void Abandon();
    void BeginDrag(int axis);
    /// Sends the exits and entries that put the pointer over `object`, which may be empty.
    void HoverOver(const Ref<SceneObject>& object);

    /// The finger that is down.
    std::optional<int> finger;
    PointerInfo pointer;
    Vec2 mousePosition{0};
    Ref<SceneObject> pressed;
    /// Innermost first.
    std::vector<Ref<SceneObject>> hovered;
    std::vector<Ref<Component>> dragCandidates;
    Ref<Component> dragged;
};

}  // namespace Rungs
