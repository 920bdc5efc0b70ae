/*
 * Converts between Euler angles and quaternions, and builds the quaternion that turns one
 * direction into another.
 */
#include "base/math/vector.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Rungs {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // With the order used in `FromEuler`, -m[2][1] is the sine of x; rounding may push it just
    // past 1, where `asin` fails.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Near x = 90 or -90 only a mix of y and z can be told, so z is set to 0: (90, 50, 20) comes
    // back as (90, 30, 0).
    const bool gimbalLocked = std::abs(sinX) > 0.999999f;
    Vec3 degrees = glm::degrees(
        Vec3(std::asin(sinX), gimbalLocked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
             gimbalLocked ? 0 : std::atan2(m[0][1], m[1][1])));
    for (int axis = 0; axis < 3; ++axis) {
        // -30 becomes 330, but a rounding error such as -0.00001 turns positive instead of almost
        // 360.
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::abs(degrees[axis]);
    }
    return degrees;
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    if (glm::length(from) == 0 || glm::length(to) == 0) return {1, 0, 0, 0};
    from = glm::normalize(from);
    to = glm::normalize(to);
    const float cosine = glm::dot(from, to);
    if (cosine < -0.999999f) {
        // Any axis would do; the one nearest the vertical mirrors a flat picture without upending it.
        const Vec3 hint = std::abs(from.y) < 0.999f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        return {0, glm::normalize(hint - from * glm::dot(hint, from))};
    }
    // Normalizing halves the angle: at 90 degrees both parts have length 1 and become 0.707.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

}  // namespace Rungs
