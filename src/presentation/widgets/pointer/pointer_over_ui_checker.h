#pragma once

#include "engine/input/input.h"
#include "engine/ui/pointer/raycast.h"

namespace Rungs::PointerOverUIChecker {

/// Whether the first finger, or else the mouse, is over anything of the interface that takes the pointer.
inline bool IsOverUI() {
    const std::span<const Touch> touches = Input::Touches();
    return !RaycastUi(touches.empty() ? Input::MousePosition() : touches.front().position).empty();
}

}  // namespace Rungs::PointerOverUIChecker
