#pragma once

namespace Rungs {

class Engine;

/// One turn of the main loop: a frame or, while the game is paused, only a look at the platform's events.
void RunTurn(Engine& engine);

/// Runs turns at the target frame rate, sleeping between them, until the engine has quit.
void RunMainLoop(Engine& engine);

}  // namespace Rungs
