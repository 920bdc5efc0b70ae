#pragma once

#include "base/math/vector.h"

// A component derives from these to hear the pointer while it is active and enabled. The mouse counts as a
// finger: it is over something only while its primary button is held. One finger is followed at a time.
namespace Rungs {

/// In screen pixels from the bottom left.
struct PointerInfo {
    Vec2 position{0}, pressPosition{0};
};

/// A press goes to the nearest object with such a handler, from the one that was hit upwards, and there to
/// all of them. Enter and exit go to every object on that way.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerInfo&) {}
    virtual void OnPointerDown(const PointerInfo&) {}
    /// Wherever the pointer is let go, or when the press turns into another object's drag.
    virtual void OnPointerUp(const PointerInfo&) {}
    /// After `OnPointerUp`, if the pointer was let go over what it pressed and dragged nothing.
    virtual void OnPointerClick(const PointerInfo&) {}
    virtual void OnPointerExit(const PointerInfo&) {}

protected:
    ~PointerHandler() = default;
};

/// A drag goes to the nearest handler that moves along its main axis (0 is x), else to the nearest that moves
/// at all. It begins once the pointer has gone a little way.
class DragHandler {
public:
    virtual bool DragsAlong(int axis) const = 0;
    /// The pointer went down inside; a drag may follow.
    virtual void OnGrab() {}
    virtual void OnDragBegin(const PointerInfo&) {}
    virtual void OnDrag(const PointerInfo&) = 0;
    virtual void OnDragEnd(const PointerInfo&) {}
    /// False passes the turn of the wheel on upwards.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

}  // namespace Rungs
