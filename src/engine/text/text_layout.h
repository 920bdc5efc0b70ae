#pragma once

#include <optional>
#include <vector>

#include "base/math/rect.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/alignment.h"

namespace Rungs {

/// The height of a line, in ems. It is the same in every script, so a screen keeps its shape in every
/// language.
inline constexpr float kLineHeight = 1.25f;

struct TextFormat {
    float fontSize = 40;
    /// When set, a text that would overflow or split a word shrinks, down to this size.
    std::optional<float> minFontSize;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    /// The distance between baselines, as a multiple of the line height.
    float lineSpacing = 1;
};

/// A shaped text placed in a box.
struct TextLayout {
    struct Line {
        /// The range of `ShapedText::clusters` on the line, without the blanks at its end.
        std::size_t firstCluster = 0, endCluster = 0;
        float width = 0;
        /// The left end of the baseline.
        Vec2 origin;
    };

    std::vector<Line> lines;
    /// After shrinking.
    float fontSize = 0;
    Vec2 size;
    /// Where the lines lie: as wide as the longest, from the top of the first line to the foot of the last.
    Rect area;
    /// The text does not fit the box.
    bool clipped = false;
};

/// A word wider than the box is split between clusters.
TextLayout LayOut(const ShapedText& text, const TextFormat& format, const Rect& box);

/// The room that the text takes at its full font size when lines may be `width` long.
Vec2 Measure(const ShapedText& text, const TextFormat& format, float width);

/// Calls `visit(glyph, pen)` for each glyph and sprite, in reading order.
template <class Visit>
void ForEachGlyph(const ShapedText& text, const TextLayout& layout, Visit visit) {
    for (const TextLayout::Line& line : layout.lines) {
        Vec2 pen = line.origin;
        for (std::size_t c = line.firstCluster; c < line.endCluster; ++c) {
            for (std::size_t g = text.clusters[c].firstGlyph; g < text.clusters[c].endGlyph; ++g) {
                const ShapedText::Glyph& glyph = text.glyphs[g];
                visit(glyph, pen + glyph.offset * layout.fontSize);
                pen.x += glyph.advance * layout.fontSize;
            }
        }
    }
}

}  // namespace Rungs
