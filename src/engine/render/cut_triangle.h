#pragma once

#include <array>

#include "engine/render/mesh.h"

namespace Rungs {

/// What is left of a triangle after up to four straight cuts. Colours and texture coordinates follow.
class CutTriangle {
public:
    CutTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) : corners{a, b, c} {}

    /// Keeps the side of the line through `point` that `normal` points to.
    void Keep(Vec2 point, Vec2 normal);
    void KeepInside(const Rect& area);

    /// The corners of a convex polygon, in order; none if nothing is left.
    std::span<const MeshVertex> Corners() const { return {corners.data(), count < 3 ? 0 : count}; }

private:
    std::array<MeshVertex, 8> corners;
    std::size_t count = 3;
};

}  // namespace Rungs
