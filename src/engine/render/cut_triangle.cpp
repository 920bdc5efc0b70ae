/*
 * Clips a triangle against straight lines, one at a time, walking round the polygon and keeping
 * the corners on the inner side plus a new one wherever an edge crosses. Each cut works on what
 * the last one left, and a rectangle is four such cuts.
 */
#include "engine/render/cut_triangle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Rungs {
namespace {

MeshVertex Between(const MeshVertex& from, const MeshVertex& to, float t) {
    const auto mix = [t](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return {from.position + (to.position - from.position) * t,
            {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
             mix(from.color.a, to.color.a)},
            from.uv + (to.uv - from.uv) * t};
}

}  // namespace

void CutTriangle::Keep(Vec2 point, Vec2 normal) {
    const auto depth = [&](const MeshVertex& vertex) {
        return (vertex.position.x - point.x) * normal.x + (vertex.position.y - point.y) * normal.y;
    };
    // Also ends here when nothing is left, as Corners() is then empty.
    if (std::ranges::all_of(Corners(), [&](const MeshVertex& corner) { return depth(corner) >= 0; })) return;

    const auto before = corners;
    const std::size_t countBefore = std::exchange(count, 0);
    const auto add = [&](const MeshVertex& vertex) {
        // A cut adds at most one corner to a convex polygon, so a triangle after four cuts has at
        // most 7 and fits in the 8 places.
        if (count < corners.size()) corners[count++] = vertex;
    };
    for (std::size_t i = 0; i < countBefore; ++i) {
        const MeshVertex& from = before[i];
        const MeshVertex& to = before[(i + 1) % countBefore];
        const float fromDepth = depth(from), toDepth = depth(to);
        if (fromDepth >= 0) add(from);
        // Depths of 3 and -1 put the new corner at t = 3 / 4. A corner exactly on the line has
        // depth 0 and was added above, so the strict comparison keeps it from appearing twice.
        if (fromDepth * toDepth < 0) add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

void CutTriangle::KeepInside(const Rect& area) {
    Keep(area.Min(), {1, 0});
    Keep(area.Min(), {0, 1});
    Keep(area.Max(), {-1, 0});
    Keep(area.Max(), {0, -1});
}

}  // namespace Rungs
