#pragma once

#include <optional>
#include <vector>

#include "platform/pixels.h"

namespace Rungs {

/// Hands out places in a square that never overlap. Nothing is given back.
class SkylinePacker {
public:
    explicit SkylinePacker(int side) : side(side), ledges{{0, 0}} {}

    /// None when there is no room.
    std::optional<PixelRect> Place(PixelSize size);

private:
    /// From `x` to the next ledge, the rows before `depth` are taken.
    struct Ledge {
        int x, depth;
    };

    int side;
    std::vector<Ledge> ledges;
};

}  // namespace Rungs
