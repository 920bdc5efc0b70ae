#pragma once

#include <numbers>
#include <span>

#include "platform/sound/sound.h"

namespace Rungs {

/// A mono WAV file of a 441 Hz sine at half of full scale.
std::string ToneFile(double seconds);

/// The `Loudness` of that tone.
inline constexpr double kToneLoudness = 0.5 / std::numbers::sqrt2;

/// The root mean square of one side.
double Loudness(std::span<const StereoFrame> mix, float StereoFrame::*side = &StereoFrame::left);

}  // namespace Rungs
