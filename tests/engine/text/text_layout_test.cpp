/*
 * Checks the way from styled text through shaping into glyphs and clusters to lines laid out in a
 * box. The fixture shares one font library and one format among its helpers: Shaped turns markup
 * into glyphs, Width measures them unwrapped, and Lines turns the laid-out cluster ranges back
 * into strings. Tests change the format in place, and since Width reads the same format, expected
 * sizes are derived from measured widths and not from fixed numbers.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "base/core/log.h"

namespace Rungs {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    ShapedText Shaped(std::string_view text, FontWeight weight = FontWeight::Regular) {
        return Shape(StyledText(text, true), fonts, weight);
    }
    // The huge width limit keeps the text from wrapping, so the result is the width of its longest
    // line.
    float Width(std::string_view text) { return Measure(Shaped(text), format, 1e6f).x; }

    std::vector<std::string> Lines(const std::string& text, float width) {
        const ShapedText shaped = Shaped(text);
        // Lines are given in clusters, but the source is cut by bytes, so the offset is taken from
        // the first glyph of the cluster. A cluster at the end may have no glyph left to ask, and
        // then stands for the end of the text.
        const auto byteOf = [&](std::size_t cluster) {
            const bool atEnd = cluster == shaped.clusters.size() ||
                               shaped.clusters[cluster].firstGlyph == shaped.glyphs.size();
            return atEnd ? text.size() : shaped.glyphs[shaped.clusters[cluster].firstGlyph].cluster;
        };
        std::vector<std::string> lines;
        for (const auto& line : LayOut(shaped, format, {0, 0, width, 1000}).lines) {
            lines.push_back(
                text.substr(byteOf(line.firstCluster), byteOf(line.endCluster) - byteOf(line.firstCluster)));
            // Only line breaks are removed here, so a space left at the end of a wrapped line
            // would still show up as a difference.
            std::erase(lines.back(), '\n');
        }
        return lines;
    }

    FontLibrary fonts;
    TextFormat format;
};

TEST_F(TextLayoutTest, EveryScriptOfTheGameHasInkInBothWeights) {
    for (const char* text :
         {"Příliš", "Ελλάδα", "Россия", "Việt", "İıŞğőűșțłøå", "한국어똠쌰", "हिन्दी।", "€₩₹₫×π√≈→★✓"}) {
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
            const ShapedText shaped = Shaped(text, weight);
            EXPECT_EQ(shaped.missingGlyphs, 0) << text;
            for (const auto& glyph : shaped.glyphs) {
                // A glyph can exist and still be blank, so at least one pixel has to be more than
                // half covered.
                EXPECT_THAT(glyph.font->Rasterise(glyph.index, 40).coverage,
                            testing::Contains(testing::Gt(128)))
                    << text << " at byte " << glyph.cluster;
            }
        }
    }
    // Special spaces, tabs, line ends and zero-width characters must not count as missing, whereas
    // the private-use character below counts once.
    EXPECT_EQ(Shaped("1\u202F000\u00A0000\tx\r\n\u200By").missingGlyphs, 0);
    EXPECT_EQ(Shaped("a\U0010FFFDb").missingGlyphs, 1);
}

TEST_F(TextLayoutTest, HindiJoinsConjunctsAndPutsTheVowelSignFirst) {
    EXPECT_EQ(Shaped("क्ष").glyphs.size(), 1u);
    const ShapedText syllable = Shaped("a कि");
    EXPECT_EQ(syllable.clusters.size(), 3u);
    // The vowel sign is typed after its consonant but drawn before it, so the last glyph is the
    // consonant.
    EXPECT_EQ(syllable.glyphs.back().index, Shaped("क").glyphs[0].index);
}

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    const struct {
        const char* text;
        const char* widest;
        std::vector<std::string> lines;
    } cases[] = {{"one two three", "one two", {"one two", "three"}},
                 {"a\n\nb\n", "wide", {"a", "", "b"}},
                 {"to 1\u202F000\u00A0000", "1\u202F000\u00A0000", {"to", "1\u202F000\u00A0000"}},
                 {"a well-known", "a well-kn", {"a well-", "known"}},
                 {"중 가장", "중 가0", {"중", "가장"}},
                 {"00000", "00", {"00", "00", "0"}},
                 {"ab", "", {"a", "b"}}};
    // A final line break opens no further line, and the Korean word moves down whole although its
    // first syllable would fit. A word is cut only when it is wider than the line, and even at
    // width 0 each line takes one character.
    for (const auto& [text, widest, lines] : cases) EXPECT_EQ(Lines(text, Width(widest)), lines) << text;
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    const ShapedText text = Shaped("0");
    // The box leaves 100 spare across and 60 down, so centring shifts the line by 50 and 30. The
    // vertical shifts are negative because y grows upwards.
    const Rect box{10, 20, Width("0") + 100, format.fontSize * kLineHeight + 60};
    const auto origin = [&](Alignment alignment) {
        format.alignment = alignment;
        const TextLayout layout = LayOut(text, format, box);
        // One line: the area is the line's own box, whose top lies a fixed way above the baseline.
        EXPECT_EQ(layout.area.Min().x, layout.lines[0].origin.x);
        EXPECT_EQ(layout.area.Size(), Vec2(Width("0"), format.fontSize * kLineHeight));
        EXPECT_NEAR(layout.area.Max().y - layout.lines[0].origin.y, 0.98f * format.fontSize, 1e-3);
        return layout.lines[0].origin;
    };
    const Vec2 topLeft = origin(Alignment::TopLeft);
    EXPECT_EQ(topLeft.x, 10);
    const struct {
        Alignment alignment;
        Vec2 shift;
    } cases[] = {
        {Alignment::Center, {50, -30}}, {Alignment::TopRight, {100, 0}}, {Alignment::Bottom, {50, -60}}};
    for (const auto& [alignment, shift] : cases) {
        EXPECT_NEAR(origin(alignment).x - topLeft.x, shift.x, 1e-3);
        EXPECT_NEAR(origin(alignment).y - topLeft.y, shift.y, 1e-3);
    }
}

TEST_F(TextLayoutTest, ShrinksNoMoreThanItMustAndReportsWhatStillOverflows) {
    const ShapedText word = Shaped("Donaudampfschiff");
    const float width = Width("Donaudampfschiff");
    format.minFontSize = 20;
    const struct {
        const char* name;
        Rect box;
        float fontSize;
        bool clipped;
    } cases[] = {{"fits", {0, 0, width, 50}, 40, false},
                 {"rather than split a word", {0, 0, width * 0.75f, 500}, 30, false},
                 {"low box", {0, 0, width, 33 * kLineHeight}, 33, false},
                 {"too small", {0, 0, width / 4, 30}, 20, true}};
    // The size starts at 40. Three quarters of the width gives 30, although the tall box has room
    // for a split word. A quarter would need 10, so the size stops at the minimum of 20 and the
    // text is reported as clipped.
    for (const auto& [name, box, fontSize, clipped] : cases) {
        const TextLayout layout = LayOut(word, format, box);
        EXPECT_EQ(layout.fontSize, fontSize) << name;
        EXPECT_EQ(layout.clipped, clipped) << name;
    }
}

TEST(FontLibrary, LooksForAMovedFontByNameAndReportsALostOneOnce) {
    std::vector<std::string> errors;
    const LogSink sink([&](LogKind, std::string_view text) { errors.emplace_back(text); });
    // The path exists on Linux but leads to the running program, which is no font, and the name
    // matches no family either.
    const FontFamily damaged{"No Such Family", "/proc/self/exe"};
    FontLibrary fonts({damaged, {"Noto Sans", "/moved/font.ttf"}});
    EXPECT_EQ(Shape(StyledText("ab", false), fonts, FontWeight::Regular).missingGlyphs, 0);
    // The moved font is found by its name and causes no report, so the damaged one is the only
    // entry.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("No Such Family")));

    FontLibrary none({damaged});
    EXPECT_EQ(Shape(StyledText("ab", false), none, FontWeight::Regular).missingGlyphs, 2);
}

}  // namespace
}  // namespace Rungs
