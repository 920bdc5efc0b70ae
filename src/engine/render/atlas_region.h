#pragma once

#include "base/math/vector.h"
#include "platform/renderer.h"

namespace Rungs {

/// Where a picture lies in a texture.
struct AtlasRegion {
    /// The texture coordinates of a point given as fractions from the picture's lower left corner.
    Vec2 At(Vec2 fraction) const { return lowerLeft + (upperRight - lowerLeft) * fraction; }

    TextureId texture = TextureId::None;
    Vec2 lowerLeft{0}, upperRight{0};
    PixelSize size;
};

}  // namespace Rungs
