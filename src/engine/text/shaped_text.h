#pragma once

#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/markup.h"

namespace Rungs {

/// The side of the square that an inline sprite is drawn in, and how far it hangs below the baseline; ems.
inline constexpr float kInlineSpriteSize = 1.1f;
inline constexpr float kInlineSpriteDrop = 0.19f;

/// A text turned into glyphs, in ems and not yet broken into lines: it serves any font size and any box.
struct ShapedText {
    /// A glyph, or an inline sprite when it has no font.
    struct Glyph : ShapedGlyph {
        const Font* font = nullptr;
    };

    enum class Break { Never, Allowed, Forced };

    /// Glyphs that no line break may part.
    struct Cluster {
        std::size_t firstGlyph = 0, endGlyph = 0;
        float advance = 0;
        /// Takes no room at the end of a line.
        bool isBlank = false;
        Break after = Break::Never;
    };

    std::vector<Glyph> glyphs;
    std::vector<Cluster> clusters;
    /// How many characters no font could show.
    int missingGlyphs = 0;
};

/// The result points into `fonts`.
ShapedText Shape(const StyledText& text, FontLibrary& fonts, FontWeight weight);

}  // namespace Rungs
