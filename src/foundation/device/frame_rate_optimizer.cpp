/*
 * Rounds the display's refresh rate to a common frame rate and makes that the target.
 */
#include "foundation/device/frame_rate_optimizer.h"

#include "base/core/log.h"
#include "engine/device/screen.h"

namespace Rungs::Brask::Utilities::FrameRateOptimizer {
namespace {

// Must stay in ascending order, since the first match wins: 63 gives 60, 64 gives 75, and 250
// matches none and is returned as it is.
constexpr int kListRefreshRate[] = {30, 60, 75, 90, 120, 140, 144, 160, 165, 180, 200, 240};
constexpr int kToleranceHertz = 3;

}  // namespace

int CalculateAppropriateFrameRate() {
    const int refreshRate = Screen::RefreshRate();
    for (const int rate : kListRefreshRate) {
        if (refreshRate <= rate + kToleranceHertz) return rate;
    }
    return refreshRate;
}

void Optimize() {
    const int refreshRate = Screen::RefreshRate();
    // Checked first, because a rate of 0 would otherwise match the first entry and set a target of
    // 30.
    if (refreshRate == 0) return Log::Error("Refresh Rate is zero, please wait a frame to get refresh rate");
    const int frameRate = CalculateAppropriateFrameRate();
    Screen::SetTargetFrameRate(frameRate);
    Log::Info("Refresh Rate: " + std::to_string(refreshRate));
    Log::Info("TargetFrameRate: " + std::to_string(frameRate));
}

}  // namespace Rungs::Brask::Utilities::FrameRateOptimizer
