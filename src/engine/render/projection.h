#pragma once

#include <optional>

#include "base/math/rect.h"

// A "to screen" matrix takes local points to screen pixels from the bottom left, after division by w.
namespace Rungs {

/// None for a point behind the camera.
inline std::optional<Vec2> Project(const Mat4& toScreen, Vec3 point) {
    const auto row = [&](int i) {
        return toScreen[0][i] * point.x + toScreen[1][i] * point.y + toScreen[2][i] * point.z +
               toScreen[3][i];
    };
    const float w = row(3);
    if (!(w > 1e-6f)) return std::nullopt;
    return Vec2(row(0) / w, row(1) / w);
}

/// The point of the local plane z = 0 that is seen at `pixel`; none if the plane is edge-on or has no size.
std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 pixel);

/// The upright box around a rectangle's image; empty if a corner is behind the camera.
Rect ProjectBounds(const Mat4& toScreen, const Rect& rect);

/// Pixels to a local unit at the local origin, along the axis that has more of them.
float PixelScale(const Mat4& toScreen);

}  // namespace Rungs
