#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/math/vector.h"

namespace Rungs {

/// One glyph of a shaped run. Lengths are in ems, so a run serves every font size.
struct ShapedGlyph {
    /// Zero is the box that a font shows for a character it lacks.
    std::uint32_t index = 0;
    /// The byte at which the glyph's cluster starts in the text.
    std::size_t cluster = 0;
    Vec2 offset;
    float advance = 0;
};

/// A glyph's coverage, one byte a pixel, top row first. Empty for a blank.
struct GlyphBitmap {
    int width = 0, height = 0;
    /// From the pen to the top left corner, in pixels, y up.
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file. Not locked.
class Font {
public:
    /// Null when the file is missing or is not a scalable font.
    static std::unique_ptr<Font> Open(const std::string& path);
    ~Font();

    bool Has(char32_t character) const;
    /// Shapes the bytes from `begin` to `end` of valid UTF-8, left to right; the rest of `text` is context.
    std::vector<ShapedGlyph> Shape(std::string_view text, std::size_t begin, std::size_t end) const;
    /// Unhinted, so that a glyph has the same proportions at every size. `shift` is how far the pen stands
    /// right of a whole pixel. Empty if the glyph cannot be drawn.
    GlyphBitmap Rasterise(std::uint32_t glyph, float pixelsPerEm, float shift = 0) const;

private:
    struct Handles;

    explicit Font(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
};

}  // namespace Rungs
