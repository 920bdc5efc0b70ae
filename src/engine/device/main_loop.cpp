#include "engine/device/main_loop.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace Rungs {
namespace {

constexpr double kPausedTurnSeconds = 0.1;

double TurnSeconds(const Engine& engine) {
    if (engine.IsPaused()) return kPausedTurnSeconds;
    const std::optional<int> target = Screen::TargetFrameRate();
    return 1.0 / std::max(1, target ? *target : Screen::RefreshRate());
}

}  // namespace

void RunTurn(Engine& engine) {
    if (engine.IsPaused()) {
        Input::Poll();
    } else {
        engine.RunFrame();
    }
}

void RunMainLoop(Engine& engine) {
    const Clock& clock = engine.GetPlatform().GetClock();
    double due = clock.Seconds();
    for (RunTurn(engine); !engine.HasQuit(); RunTurn(engine)) {
        // Counting from when the turn was due keeps the rate exact; time lost to a slow frame is not made up.
        const double now = clock.Seconds();
        due = std::max(due + TurnSeconds(engine), now);
        engine.GetPlatform().GetDisplay().Sleep(due - now);
    }
}

}  // namespace Rungs
