#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Rungs {

/// Zero for a vector too short to have a direction.
template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > 0.00001f ? vector / length : Vector(0);
}

/// From 0 to 180; 0 if either vector is as good as zero.
template <class Vector>
float DegreesBetween(Vector a, Vector b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace Rungs
