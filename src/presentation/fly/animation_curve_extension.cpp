/*
 * Builds easing curves from two keys, giving the steep end a fixed slope and the other end a slope
 * of 0.
 */
#include "presentation/fly/animation_curve_extension.h"

namespace Rungs::Brask::Extension::AnimationCurveExtension {
namespace {

constexpr float kFastSlope = 2;

Curve Between(CurveKey start, CurveKey end) {
    // Two keys at one time span no interval, so the start value wins: `OutSine(1, 0, 1, 5)` holds
    // only the value 0.
    if (start.time == end.time) return Curve({CurveKey{start.time, start.value}});
    return Curve({start, end});
}

}  // namespace

Curve OutSine(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return Between({timeStart, valueStart, 0, kFastSlope}, {timeEnd, valueEnd});
}

Curve InSine(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return Between({timeStart, valueStart}, {timeEnd, valueEnd, kFastSlope, 0});
}

}  // namespace Rungs::Brask::Extension::AnimationCurveExtension
