#pragma once

#include "base/math/vector.h"

namespace Rungs {

namespace QuaternionExtension {

/// The rotation with its angle about one axis clamped, in degrees. The result has a w of 1, and so is not
/// normalized.
Quat ClampAroundAxisX(Quat q, float minEulerAngel, float maxEulerAngel);
Quat ClampAroundAxisY(Quat q, float minEulerAngel, float maxEulerAngel);
Quat ClampAroundAxisZ(Quat q, float minEulerAngel, float maxEulerAngel);
/// The rotation that `from` is multiplied by to give `to`.
Quat CalculateOffset(Quat from, Quat to);

}  // namespace QuaternionExtension

namespace Vector3Extension {

/// The point of a line that is nearest to `point`; `pointOnDirection` if the line has no direction.
Vec3 ProjectPointOnDirection(Vec3 point, Vec3 pointOnDirection, Vec3 direction);

}  // namespace Vector3Extension

}  // namespace Rungs
