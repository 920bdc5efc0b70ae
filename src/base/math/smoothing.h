#pragma once

#include <algorithm>

namespace Rungs {

/// One critically damped step of a number or a vector towards `goal`, which it all but reaches in about twice
/// `smoothTime`. `velocity` carries over from step to step.
template <class T>
T SmoothingStep(T current, T goal, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float x = stiffness * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T offset = current - goal;
    const T travel = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - travel * stiffness) * decay;
    return goal + (offset + travel) * decay;
}

}  // namespace Rungs
