/*
 * Hands size, resolution and sleep requests straight to the current engine's display; the target
 * frame rate alone is kept here, in a slot that the main loop reads.
 */
#include "engine/device/screen.h"

#include "engine/core/engine.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace Rungs::Screen {
namespace {

struct FramePace {
    std::optional<int> targetRate;
};

Display& TheDisplay() {
    return Engine::Current().GetPlatform().GetDisplay();
}

}  // namespace

PixelSize Size() {
    return TheDisplay().ScreenSize();
}

void SetResolution(int width, int height) {
    TheDisplay().SetResolutionCap(PixelSize{width, height});
}

int RefreshRate() {
    return TheDisplay().RefreshRate();
}

std::optional<int> TargetFrameRate() {
    return Slot<FramePace>().targetRate;
}

void SetTargetFrameRate(std::optional<int> rate) {
    // An empty optional compares less than any number, so none fails this test just as 0 and -5
    // do.
    Slot<FramePace>().targetRate = rate > 0 ? rate : std::nullopt;
}

bool NeverSleeps() {
    return !TheDisplay().SleepAllowed();
}

void SetNeverSleeps(bool value) {
    TheDisplay().SetSleepAllowed(!value);
}

}  // namespace Rungs::Screen
