#pragma once

#include <string>
#include <variant>

#include "base/math/vector.h"

namespace Rungs {

enum class PointerAction { Move, Press, Release };

/// The mouse or a finger. Positions are screen pixels from the bottom left, and may lie off
/// the screen.
struct PointerEvent {
    /// The mouse; fingers are numbered from 1.
    static constexpr int kMouse = 0;

    PointerAction action = PointerAction::Move;
    Vec2 position;
    int pointer = kMouse;
    /// 0 for the primary button and for a finger, 1 for the secondary button, 2 for the middle one.
    int button = 0;
};

/// Notches turned; y is positive away from the user.
struct WheelEvent {
    Vec2 notches;
};

/// Keys go by the name on them: "A", "7", "Space", "Return", "Escape", "Left", "F1". Auto-repeat is not
/// reported.
struct KeyEvent {
    std::string key;
    bool pressed = true;
};

/// A key's name as events spell it, from that name in any case. Throws `ArgumentError` if no key has it.
std::string KeyName(const std::string& name);

enum class LifeCycleEvent { Pause, Resume, Quit };

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, LifeCycleEvent>;

}  // namespace Rungs
