#pragma once

#include "engine/tween/curve.h"

/// Curves of two keys that come close to a quarter of a sine wave; of one key when the two times are equal.
namespace Rungs::Brask::Extension::AnimationCurveExtension {

/// Starts fast and ends level.
Curve OutSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
/// Starts level and ends fast.
Curve InSine(float timeStart, float valueStart, float timeEnd, float valueEnd);

}  // namespace Rungs::Brask::Extension::AnimationCurveExtension
