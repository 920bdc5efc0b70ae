/*
 * Maps between screen pixels and the local plane z = 0, with Project as the shared test for points
 * behind the camera. Failure shows in the result: none, an empty rectangle or 0.
 */
#include "engine/render/projection.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Rungs {

std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 pixel) {
    // Project(local) = pixel, multiplied out by w, is linear in local x and y, and these are its
    // coefficients. Cramer's rule solves it below.
    const auto column = [&](int i) { return Vec2(toScreen[i]) - pixel * toScreen[i].w; };
    const Vec2 x = column(0), y = column(1), origin = column(3);
    const float determinant = x.x * y.y - x.y * y.x;
    // Written as a negation so that NaN is refused too.
    if (!(std::abs(determinant) > 1e-12f)) return std::nullopt;
    const Vec2 local = Vec2(y.x * origin.y - y.y * origin.x, x.y * origin.x - x.x * origin.y) / determinant;
    // The solution may still lie behind the camera.
    return Project(toScreen, Vec3(local, 0)) ? std::optional(local) : std::nullopt;
}

Rect ProjectBounds(const Mat4& toScreen, const Rect& rect) {
    Vec2 min(INFINITY), max(-INFINITY);
    for (const float x : {rect.x, rect.x + rect.width}) {
        for (const float y : {rect.y, rect.y + rect.height}) {
            const std::optional<Vec2> pixel = Project(toScreen, {x, y, 0});
            if (!pixel) return {};
            min = {std::min(min.x, pixel->x), std::min(min.y, pixel->y)};
            max = {std::max(max.x, pixel->x), std::max(max.y, pixel->y)};
        }
    }
    return Rect::FromCorners(min, max);
}

float PixelScale(const Mat4& toScreen) {
    const float w = toScreen[3].w;
    if (!(w > 1e-6f)) return 0;
    const Vec2 origin = Vec2(toScreen[3]) / w;
    const auto along = [&](int axis) {
        // The derivative of the projected position at the origin. The second term is there because
        // a step along the axis can change w as well.
        return glm::length(Vec2(toScreen[axis]) - origin * toScreen[axis].w) / w;
    };
    return std::max(along(0), along(1));
}

}  // namespace Rungs
