/*
 * Follows one finger from press to release and tells the handlers under it. A press fixes its
 * target and the possible drag handlers, a move either shifts the hover or drives a drag, and a
 * release ends everything, with a click if the finger is still over its target. Handlers can
 * destroy objects or disable components at any step, so the state is held in `Ref`s and checked
 * again before each call.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/design_screen.h"
#include "engine/ui/pointer/raycast.h"
#include "engine/ui/screen_points.h"

namespace Rungs {
namespace {

/// In design units. A tap may wander this far.
constexpr float kDragThreshold = 24;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
    // Holds components and not handlers, because `Ref` can tell when a component is gone. The list
    // is made before the calls, so a handler that adds or removes components does not disturb the
    // loop over it.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            handlers.push_back(component.get());
    }
    return handlers;
}

std::vector<Ref<Component>> DragHandlersFrom(const SceneObject* object) {
    std::vector<Ref<Component>> handlers;
    // Innermost first, an order that decides who gets the wheel or the drag.
    for (; object; object = object->Parent())
        std::ranges::copy(HandlersOn<DragHandler>(*object), std::back_inserter(handlers));
    return handlers;
}

Ref<SceneObject> PressTargetFrom(SceneObject* object) {
    while (object && HandlersOn<PointerHandler>(*object).empty()) object = object->Parent();
    return object;
}

bool IsDown(int finger) {
    if (finger == PointerEvent::kMouse) return Input::IsButtonHeld(0);
    return std::ranges::any_of(Input::Touches(),
                               [&](const Touch& touch) { return touch.pointer == finger && !touch.lifted; });
}

bool HasWandered(const PointerInfo& pointer) {
    // The threshold grows with the screen: at a design scale of 2 it is 48 pixels.
    return glm::distance(pointer.position, pointer.pressPosition) > kDragThreshold * DesignScale();
}

/// A key that shrinks when it is pressed can leave a finger that is still, and was on its edge, behind.
bool ShrankAway(const SceneObject& pressed, const PointerInfo& pointer) {
    const UiRect* rect = UiRect::Of(pressed);
    return rect && rect->LocalScale().x < 1 && !HasWandered(pointer) &&
           !ScreenRectOf(*rect).Contains(pointer.pressPosition);
}

/// Does nothing if an earlier handler has disabled or destroyed this one.
template <class Handler, class Action>
void Call(const Ref<Component>& component, Action action) {
    Component* target = component.Get();
    if (!target || !target->IsActiveAndEnabled()) return;
    // An exception ends this one call; the remaining handlers still get theirs.
    try {
        action(dynamic_cast<Handler&>(*target));
    } catch (...) {
        Log::CurrentException(target->Object().Path());
    }
}

void Send(const Ref<SceneObject>& object, void (PointerHandler::*hook)(const PointerInfo&),
          PointerInfo pointer) {
    if (!object) return;
    for (const Ref<Component>& component : HandlersOn<PointerHandler>(*object))
        Call<PointerHandler>(component, [&](PointerHandler& handler) { (handler.*hook)(pointer); });
}

void Send(const Ref<Component>& component, void (DragHandler::*hook)(const PointerInfo&),
          PointerInfo pointer) {
    Call<DragHandler>(component, [&](DragHandler& handler) { (handler.*hook)(pointer); });
}

}  // namespace

PointerRouter::PointerRouter() {
    Engine::Current().On(Phase::Pointer).Add({this, &PointerRouter::RouteFrame});
}

Ref<SceneObject> PointerRouter::PressTargetAt(Vec2 screenPoint) {
    return PressTargetFrom(FrontmostAt(screenPoint).Get());
}

void PointerRouter::RouteFrame() {
    for (const InputEvent& event : Input::Events()) {
        if (const auto* touch = std::get_if<PointerEvent>(&event)) Route(*touch);
        if (const auto* wheel = std::get_if<WheelEvent>(&event)) Route(*wheel);
    }
    // A release that came while the game was paused reached no frame.
    if (finger && !IsDown(*finger)) Abandon();
}

void PointerRouter::Route(const PointerEvent& event) {
    // Kept even when the mouse is not the followed finger, because wheel events are routed to this
    // place.
    if (event.pointer == PointerEvent::kMouse) mousePosition = event.position;
    if (event.button != 0) return;
    // While a finger is followed, the events of others are dropped. With none, only a press starts
    // something, so a second finger that outlasts the first stays ignored until it presses again.
    if (finger ? *finger != event.pointer : event.action != PointerAction::Press) return;

    if (event.action == PointerAction::Press) {
        // A second press of the same finger means that its release was lost.
        if (finger) Abandon();
        finger = event.pointer;
        pointer = {event.position, event.position};
        return Press();
    }
    // Stores the new position before comparing, and moves before releasing, so that a release
    // somewhere new can still begin a drag and does not count as a click by mistake.
    if (std::exchange(pointer.position, event.position) != event.position) Move();
    if (event.action == PointerAction::Release) Release();
}

void PointerRouter::Route(const WheelEvent& event) {
    bool taken = false;
    for (const Ref<Component>& component : DragHandlersFrom(FrontmostAt(mousePosition).Get())) {
        if (!taken)
            Call<DragHandler>(component,
                              [&](DragHandler& handler) { taken = handler.OnWheel(event.notches); });
    }
}

void PointerRouter::Press() {
    const Ref<SceneObject> hit = FrontmostAt(pointer.position);
    pressed = PressTargetFrom(hit.Get());
    dragCandidates = DragHandlersFrom(hit.Get());
    // Entering comes before the press, so a handler hears `OnPointerEnter` ahead of
    // `OnPointerDown`.
    HoverOver(hit);
    Send(pressed, &PointerHandler::OnPointerDown, pointer);
    for (const Ref<Component>& candidate : dragCandidates)
        Call<DragHandler>(candidate, [](DragHandler& handler) { handler.OnGrab(); });
}

void PointerRouter::Move() {
    const Vec2 way = pointer.position - pointer.pressPosition;
    // Equal distances count as vertical. Once a drag has begun the hover is no longer updated.
    if (!dragged && HasWandered(pointer)) BeginDrag(std::abs(way.x) > std::abs(way.y) ? 0 : 1);

    if (dragged) {
        Send(dragged, &DragHandler::OnDrag, pointer);
    } else {
        HoverOver(FrontmostAt(pointer.position));
    }
}

void PointerRouter::BeginDrag(int axis) {
    // Tries the main axis on all candidates before the other one. For a horizontal slider in a
    // vertical list, a way of (5, 40) picks the list although the slider is nearer, and (40, 5)
    // picks the slider.
    for (const int tried : {axis, 1 - axis}) {
        for (const Ref<Component>& candidate : dragCandidates) {
            Call<DragHandler>(candidate, [&](DragHandler& handler) {
                if (!dragged && handler.DragsAlong(tried)) dragged = candidate;
            });
        }
    }
    // Emptied even if nobody took the drag, so later moves of this press find no candidates and go
    // on hovering.
    dragCandidates.clear();
    if (!dragged) return;
    // An object that drags itself stays pressed until the release. Any other press ends here, and
    // as `pressed` is now empty no click can follow.
    if (pressed != &dragged->Object()) {
        Send(std::exchange(pressed, {}), &PointerHandler::OnPointerUp, pointer);
        HoverOver({});
    }
    Send(dragged, &DragHandler::OnDragBegin, pointer);
}

void PointerRouter::Release() {
    finger.reset();
    const Ref<SceneObject> target = std::exchange(pressed, {});
    // Decided before `OnPointerUp`, whose handler may move or remove the target, and while
    // `dragged` is still set.
    const bool clicked =
        target && !dragged && (PressTargetAt(pointer.position) == target || ShrankAway(*target, pointer));
    Send(target, &PointerHandler::OnPointerUp, pointer);
    if (clicked) Send(target, &PointerHandler::OnPointerClick, pointer);
    Send(std::exchange(dragged, {}), &DragHandler::OnDragEnd, pointer);
    HoverOver({});
}

void PointerRouter::Abandon() {
    // Emptying `pressed` first leaves `Release` without a target, so it ends the drag and the
    // hover but sends no click.
    Send(std::exchange(pressed, {}), &PointerHandler::OnPointerUp, pointer);
    Release();
}

void PointerRouter::HoverOver(const Ref<SceneObject>& object) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* link = object.Get(); link; link = link->Parent()) chain.push_back(link);
    // The new chain is stored before anything is sent. Objects in both chains hear nothing: going
    // from one button to another in the same panel, the first gets an exit, the second an enter
    // and the panel neither.
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, chain);

    for (const Ref<SceneObject>& left : before) {
        if (std::ranges::find(chain, left) == chain.end())
            Send(left, &PointerHandler::OnPointerExit, pointer);
    }
    for (const Ref<SceneObject>& entered : chain) {
        if (std::ranges::find(before, entered) == before.end())
            Send(entered, &PointerHandler::OnPointerEnter, pointer);
    }
}

}  // namespace Rungs
