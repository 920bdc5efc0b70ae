/*
 * Checks how markup is split into plain text and styled spans, and how a text is revealed step by
 * step. StyledText drops the tags it understands and leaves anything else as readable text, while
 * TypedText works on the source and returns prefixes that still hold their tags.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include "engine/text/typed_text.h"

namespace Rungs {
namespace {

TEST(Markup, RemovesKnownTagsAndKeepsEverythingElse) {
    const struct {
        const char* source;
        const char* plain;
    } cases[] = {{"won <color=green>$5</color>!", "won $5!"},
                 {"<color=\"#F00\">open", "open"},
                 {"stray</color>", "stray"},
                 {"5<sprite=\"coin\" index=0>", "5"},
                 {"1 < 2 <color=red>and</color> 3 > 2", "1 < 2 and 3 > 2"},
                 {"<html> <color=nothing> <color=red", "<html> <color=nothing> <color=red"},
                 {"<sprite=\"../secret\">", "<sprite=\"../secret\">"},
                 {"bad \xFF byte", "bad \uFFFD byte"}};
    // An unknown tag, an unknown colour, a tag without its end and a sprite name with a path in it
    // all stay as text. An invalid byte becomes the replacement character.
    for (const auto& [source, plain] : cases) EXPECT_EQ(StyledText(source, true).Plain(), plain) << source;
    EXPECT_EQ(StyledText("<color=red>a</color>", false).Plain(), "<color=red>a</color>");
}

TEST(Markup, ColoursNestAndSpritesAreNamed) {
    const StyledText text("a<color=#F00>b<color=#00F>c</color>d</color>e<sprite=\"gem\" index=0>", true);
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const std::optional<Color> colors[] = {std::nullopt, red, blue, red, std::nullopt};
    // The letter d is red again, because a closing tag returns to the enclosing colour and not to
    // none.
    for (std::size_t i = 0; i < std::size(colors); ++i) EXPECT_EQ(text.SpanAt(i).color, colors[i]) << i;
    // Position 5 lies just past the five letters, where the sprite has a span of its own.
    EXPECT_EQ(text.SpanAt(5).sprite, "gem");
}

TEST(TypedText, NeverCutsATagOrAGrapheme) {
    const struct {
        const char* text;
        bool markup;
        std::vector<std::string_view> stages;
    } cases[] = {{"a<color=red>bc</color>", true, {"", "a", "a<color=red>b", "a<color=red>bc</color>"}},
                 {"<sprite=\"coin\">5", true, {"", "<sprite=\"coin\">", "<sprite=\"coin\">5"}},
                 {"<a", false, {"", "<", "<a"}},
                 {"e\u0302\u0301t", true, {"", "e\u0302\u0301", "e\u0302\u0301t"}},
                 {"क्षिति", true, {"", "क्षि", "क्षिति"}},
                 {"", true, {""}}};
    for (const auto& [text, markup, stages] : cases) {
        const TypedText typed(text, markup);
        std::vector<std::string_view> seen;
        // The range includes StepCount itself, so an empty text with no steps still yields one
        // stage, the empty prefix.
        for (int step = 0; step <= typed.StepCount(); ++step) seen.push_back(typed.Prefix(step));
        EXPECT_EQ(seen, stages) << text;
    }
}

}  // namespace
}  // namespace Rungs
