#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Rungs {

/// One pixel, not premultiplied.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

/// White, so that filtering does not darken the edges of glyphs and tinted art beside it.
inline constexpr Rgba kTransparent{255, 255, 255, 0};

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// Measured from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, row after row from the top.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height, Rgba fill = kTransparent)
        : width(width), height(height), data(static_cast<std::size_t>(width) * height, fill) {}

    Rgba& At(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
    PixelSize Size() const { return {width, height}; }

    int width = 0, height = 0;
    std::vector<Rgba> data;
};

}  // namespace Rungs
