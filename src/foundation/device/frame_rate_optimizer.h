#pragma once

/// Chooses a frame rate that suits the display. Main thread only.
namespace Rungs::Brask::Utilities::FrameRateOptimizer {

/// The lowest common rate that the display exceeds by at most 3 Hz; above them all, the display's own.
int CalculateAppropriateFrameRate();
/// Makes that the target. While the display reports no rate, only logs an error.
void Optimize();

}  // namespace Rungs::Brask::Utilities::FrameRateOptimizer
