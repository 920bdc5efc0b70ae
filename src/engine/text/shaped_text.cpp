/*
 * Turns styled text into glyphs and clusters by walking its graphemes once. Each grapheme is a
 * line end, a sprite or text with a font; text is held back as a run until the font changes or
 * something else comes, and is then shaped in one go. Byte offsets into the same characters link
 * the graphemes, spans, glyphs and line breaks, so the characters must keep their length
 * throughout.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

#include "engine/text/boundaries.h"

namespace Rungs {
namespace {

// The test of the last byte covers both a lone `\n` and the pair `\r\n`, which is one grapheme.
// The grapheme must not be empty.
bool EndsLine(std::string_view grapheme) {
    return grapheme.back() == '\n' || grapheme == "\r" || grapheme == "\u2028" || grapheme == "\u2029";
}

/// Gathers neighbouring graphemes of one font into runs, so that they kern and join.
class Shaper {
public:
    explicit Shaper(std::string_view text) : text(text), lineBreaks(LineBreaks(text)) {}

    void AddText(const Font* font, std::size_t begin, std::size_t end) {
        // The old run has to be shaped before its bounds are overwritten. A null font also ends
        // the run, and its grapheme is counted as missing and leaves no glyph.
        if (font != runFont) ShapeRun();
        if (!runFont) runBegin = begin;
        runFont = font;
        runEnd = end;
        if (!font) ++shaped.missingGlyphs;
    }

    void AddSprite(std::size_t begin) {
        ShapeRun();
        AddGlyph({{0, begin, {0, -kInlineSpriteDrop}, kInlineSpriteSize}, nullptr});
    }

    void AddLineEnd() {
        ShapeRun();
        // The cluster has no glyphs and no width. It exists to carry the forced break, so an empty
        // line still has a cluster of its own.
        shaped.clusters.push_back(
            {shaped.glyphs.size(), shaped.glyphs.size(), 0, true, ShapedText::Break::Forced});
    }

    ShapedText Finish() {
        ShapeRun();
        return std::move(shaped);
    }

private:
    void ShapeRun() {
        if (!runFont) return;
        for (const ShapedGlyph& glyph : runFont->Shape(text, runBegin, runEnd)) {
            if (glyph.index == 0) ++shaped.missingGlyphs;
            AddGlyph({glyph, runFont});
        }
        runFont = nullptr;
    }

    void AddGlyph(const ShapedText::Glyph& glyph) {
        auto& clusters = shaped.clusters;
        // Glyphs with the same cluster offset, such as a letter and its separate accent, gather in
        // one cluster and add up their advances.
        if (shaped.glyphs.empty() || shaped.glyphs.back().cluster != glyph.cluster) {
            if (!clusters.empty() && std::ranges::binary_search(lineBreaks, glyph.cluster)) {
                // A break before this cluster is stored on the one before it. Taking the greater
                // value keeps a forced break from being weakened to an allowed one.
                clusters.back().after = std::max(clusters.back().after, ShapedText::Break::Allowed);
            }
            clusters.push_back({.firstGlyph = shaped.glyphs.size(), .isBlank = text[glyph.cluster] == ' '});
        }
        shaped.glyphs.push_back(glyph);
        clusters.back().endGlyph = shaped.glyphs.size();
        clusters.back().advance += glyph.advance;
    }

    std::string_view text;
    std::vector<std::size_t> lineBreaks;
    ShapedText shaped;
    const Font* runFont = nullptr;
    std::size_t runBegin = 0, runEnd = 0;
};

}  // namespace

ShapedText Shape(const StyledText& text, FontLibrary& fonts, FontWeight weight) {
    std::string characters = text.Characters();
    // One byte replaces one byte, so offsets into this copy still fit the spans of `text`.
    std::ranges::replace(characters, '\t', ' ');
    Shaper shaper(characters);
    std::size_t begin = 0;
    for (const std::size_t end : GraphemeEnds(characters)) {
        const std::string_view grapheme = std::string_view(characters).substr(begin, end - begin);
        if (EndsLine(grapheme)) {
            shaper.AddLineEnd();
        } else if (!text.SpanAt(begin).sprite.empty()) {
            shaper.AddSprite(begin);
        } else {
            shaper.AddText(fonts.FontFor(grapheme, weight), begin, end);
        }
        begin = end;
    }
    return shaper.Finish();
}

}  // namespace Rungs
