/*
 * Shifts layers as the device tilts. The first frame records each layer's position and the resting
 * tilt; every frame then turns the change of tilt into a shift, scales it by each layer's distance
 * and eases the layer towards its goal. Goals are measured from the recorded positions, so shifts
 * do not add up over time.
 */
#include "presentation/widgets/parallax/parallax_with_acceleration.h"

#include <cmath>

#include "base/math/smoothing.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/curve_form.h"

namespace Rungs {
namespace {

// A maximum set to zero gives a share of 0 instead of a division by zero.
float ShareOf(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

float Against(float offset, const Curve& curve, float maxOffset) {
    // The curve sees only the size of the offset, and the direction is applied afterwards,
    // reversed. Where the curve gives 0.5 and the maximum is 200, a positive offset yields -100
    // and a negative one 100.
    return curve.Evaluate(std::abs(offset)) * (offset > 0 ? -maxOffset : maxOffset);
}

}  // namespace

void ParallaxWithAcceleration::OnFirstFrame() {
    SaveListOriginalAndClampDistance();
    startAcceleration = useFixedAcceleration ? fixedAcceleration : Vec2(Input::Acceleration());
}

void ParallaxWithAcceleration::SaveListOriginalAndClampDistance() {
    // Starting from `maxDistance` means distances are rescaled only if one exceeds it. With a
    // maximum of 100, distances of 50 and 200 become 25 and 100, which keeps their proportion.
    float farthest = maxDistance;
    for (const TargetParallax& target : listTarget) farthest = std::max(farthest, target.distance);
    for (TargetParallax& target : listTarget) {
        if (farthest > maxDistance)
            target.distance = maxDistance * std::clamp(ShareOf(target.distance, farthest), 0.0f, 1.0f);
        // Positions are appended in the order of `listTarget`, because `OnFrame` pairs the two
        // lists by index.
        listPositionOriginal.push_back(target.objectMove->Position());
    }
}

void ParallaxWithAcceleration::UpdateAcceleration() {
    const Vec2 change = Vec2(Input::Acceleration()) - startAcceleration;
    // A change of 0.1 against a maximum of 0.2 gives 0.5. The result is not clamped here, so a
    // stronger tilt goes beyond 1.
    accelerationOffset = {ShareOf(change.x, maxAccelerationOffset.x),
                          ShareOf(change.y, maxAccelerationOffset.y)};
}

void ParallaxWithAcceleration::OnFrame() {
    UpdateAcceleration();
    const Vec3 translate(Against(accelerationOffset.x, offsetXCurve, maxOffsetX),
                         Against(accelerationOffset.y, offsetYCurve, maxOffsetY), 0);
    for (std::size_t i = 0; i < listPositionOriginal.size(); ++i) {
        const auto& [distance, layer] = listTarget[i];
        if (!layer) continue;
        const float share = ShareOf(distance, maxDistance);
        // At distance 25 of 100, a shift of -100 moves the layer by -25, or by -75 when the effect
        // is reversed.
        const Vec3 goal = listPositionOriginal[i] + translate * (reverseDistanceEffect ? 1 - share : share);
        Vec3 velocity(0);
        layer->SetPosition(SmoothingStep(layer->Position(), goal, velocity, smoothTime, Time::GameDelta()));
    }
}

void ParallaxWithAcceleration::Fields(FieldList& fields) {
    fields("useFixedAcceleration", useFixedAcceleration);
    fields("fixedAcceleration", fixedAcceleration);
    fields("maxAccelerationOffset", maxAccelerationOffset);
    fields("maxDistance", maxDistance);
    fields("reverseDistanceEffect", reverseDistanceEffect);
    fields("maxOffsetX", maxOffsetX);
    fields("offsetXCurve", offsetXCurve);
    fields("maxOffsetY", maxOffsetY);
    fields("offsetYCurve", offsetYCurve);
    fields("smoothTime", smoothTime);
    fields("listTarget", listTarget);
}

void ParallaxWithAcceleration::TargetParallax::Fields(FieldList& fields) {
    fields("distance", distance);
    fields("objectMove", objectMove);
}

}  // namespace Rungs
