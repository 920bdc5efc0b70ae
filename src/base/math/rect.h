#pragma once

#include <algorithm>

#include "base/math/vector.h"

namespace Rungs {

/// An axis-aligned rectangle, from its corner of least x and y.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        return FromCorners({std::max(x, other.x), std::max(y, other.y)},
                           {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Rungs
