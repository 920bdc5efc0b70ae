#pragma once

#include "base/math/vector.h"

namespace Rungs {

/// A place in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions from the lower left corner.
inline Vec2 FractionsOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

}  // namespace Rungs
