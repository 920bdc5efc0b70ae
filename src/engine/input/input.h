#pragma once

#include <span>
#include <string_view>

#include "platform/input_event.h"

namespace Rungs {

/// A finger that is on the screen, or left it in this frame.
struct Touch {
    int pointer = 0;
    Vec2 position;
    bool lifted = false;
};

/// What the player did, as of the start of this frame. Positions are screen pixels from the bottom left;
/// buttons and keys are named as in platform/input_event.h. Main thread only.
namespace Input {

/// This frame's events in the order they happened. A press and its release may come in the same frame.
std::span<const InputEvent> Events();

/// The first finger also drives the mouse and its button 0.
Vec2 MousePosition();
bool IsButtonHeld(int button);
bool WasButtonPressed(int button);
bool WasButtonReleased(int button);

bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);

/// In the order they came down.
std::span<const Touch> Touches();
/// In units of gravity.
Vec3 Acceleration();

/// Takes the platform's events, and pauses, resumes or quits the engine as they ask. The engine's input phase
/// does this; so does the main loop while the game is paused.
void Poll();

}  // namespace Input

}  // namespace Rungs
