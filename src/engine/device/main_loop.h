#pragma once

#include <string>

namespace Rungs {

class Engine;

/// One turn of the main loop: a frame or, while the game is paused, only a look at the platform's events.
void RunTurn(Engine& engine);

/// For what the program cannot go on after. At the end of this turn the engine quits, and `RunTurn` throws an
/// `Error` with the first reason given. Usable from any thread.
void StopProgram(const std::string& reason);

/// Runs turns at the target frame rate, sleeping between them, until the engine has quit.
void RunMainLoop(Engine& engine);

}  // namespace Rungs
