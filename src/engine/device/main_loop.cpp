/*
 * Drives the engine one turn at a time and paces the turns by sleeping. A stop asked for through
 * `StopProgram` waits in a locked slot until the turn in progress ends, when `RunTurn` quits the
 * engine and then throws. The turn length is worked out again after each turn, so a new target
 * rate or a pause takes effect at the next sleep.
 */
#include "engine/device/main_loop.h"

#include <algorithm>

#include "base/core/error.h"
#include "engine/core/engine.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace Rungs {
namespace {

constexpr double kPausedTurnSeconds = 0.1;

struct StopRequest {
    std::mutex lock;
    std::optional<std::string> reason;
};

// Returns a copy made under the lock, so the caller can read the text after the lock is gone.
std::optional<std::string> StopReason() {
    const std::lock_guard guard(Slot<StopRequest>().lock);
    return Slot<StopRequest>().reason;
}

double TurnSeconds(const Engine& engine) {
    if (engine.IsPaused()) return kPausedTurnSeconds;
    const std::optional<int> target = Screen::TargetFrameRate();
    // The floor of 1 keeps a rate of 0 from dividing by zero.
    return 1.0 / std::max(1, target ? *target : Screen::RefreshRate());
}

}  // namespace

void RunTurn(Engine& engine) {
    if (engine.IsPaused()) {
        Input::Poll();
    } else {
        engine.RunFrame();
    }
    if (const std::optional<std::string> reason = StopReason()) {
        engine.Quit();
        throw Error(*reason);
    }
}

void StopProgram(const std::string& reason) {
    StopRequest& request = Slot<StopRequest>();
    const std::lock_guard guard(request.lock);
    if (!request.reason) request.reason = reason;
}

void RunMainLoop(Engine& engine) {
    const Clock& clock = engine.GetPlatform().GetClock();
    double due = clock.Seconds();
    for (RunTurn(engine); !engine.HasQuit(); RunTurn(engine)) {
        // Counting from when the turn was due keeps the rate exact; time lost to a slow frame is not made up.
        const double now = clock.Seconds();
        // With 0.1 s turns and one due at 5.0, a turn that ends at 5.03 sleeps 0.07 s; one that
        // ends at 5.25 makes 5.25 the new due time and does not sleep.
        due = std::max(due + TurnSeconds(engine), now);
        engine.GetPlatform().GetDisplay().Sleep(due - now);
    }
}

}  // namespace Rungs
