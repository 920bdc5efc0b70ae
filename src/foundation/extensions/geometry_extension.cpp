/*
 * Limits a rotation about one axis, finds the rotation between two others, and projects a point on
 * a line.
 */
#include "foundation/extensions/geometry_extension.h"

#include <glm/gtc/quaternion.hpp>

#include "base/math/directions.h"

namespace Rungs {

namespace QuaternionExtension {
namespace {

/// Stands in for the w of an exact half turn, which is 0.
constexpr float kLeastW = 1e-7f;

Quat ClampAround(int axis, Quat q, float min, float max) {
    // Dividing by w leaves the tangent of the half angle on each axis: a quarter turn about x
    // gives 1, whose arctangent of 45 degrees doubles to 90 below. The other two parts stay as
    // they are.
    Vec3 parts = Vec3(q.x, q.y, q.z) / (q.w == 0 ? kLeastW : q.w);
    const float angle = 2 * glm::degrees(std::atan(parts[axis]));
    parts[axis] = std::tan(glm::radians(std::max(min, std::min(angle, max))) / 2);
    return Quat(1, parts);
}

}  // namespace

Quat ClampAroundAxisX(Quat q, float minEulerAngel, float maxEulerAngel) {
    return ClampAround(0, q, minEulerAngel, maxEulerAngel);
}

Quat ClampAroundAxisY(Quat q, float minEulerAngel, float maxEulerAngel) {
    return ClampAround(1, q, minEulerAngel, maxEulerAngel);
}

Quat ClampAroundAxisZ(Quat q, float minEulerAngel, float maxEulerAngel) {
    return ClampAround(2, q, minEulerAngel, maxEulerAngel);
}

Quat CalculateOffset(Quat from, Quat to) {
    // The inverse stands on the left, so it is from * result that gives back `to`; quaternion
    // products depend on order.
    return glm::inverse(from) * to;
}

}  // namespace QuaternionExtension

Vec3 Vector3Extension::ProjectPointOnDirection(Vec3 point, Vec3 pointOnDirection, Vec3 direction) {
    const Vec3 unit = UnitOrZero(direction);
    return pointOnDirection + unit * glm::dot(point - pointOnDirection, unit);
}

}  // namespace Rungs
