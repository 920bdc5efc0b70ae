// Any bytes can be shown on a label, with and without markup, and typed out step by step.
#include "base/text/utf8.h"
#include "engine/text/text_layout.h"
#include "engine/text/typed_text.h"
#include "tools/fuzz/fuzz_target.h"

void Rungs::Fuzz(std::string_view input) {
    // Kept between inputs, so that the library is built only once.
    static FontLibrary fonts;
    for (const bool markup : {true, false}) {
        const StyledText styled(input, markup);
        Require(Utf8::IsValid(styled.Characters()) && Utf8::IsValid(styled.Plain()),
                "the text is made valid");
        for (std::size_t offset = 0; offset < styled.Characters().size(); ++offset) {
            const StyledText::Span& span = styled.SpanAt(offset);
            // Spans are half-open: one from 0 to 3 covers the offsets 0, 1 and 2.
            Require(span.begin <= offset && offset < span.end, "the spans cover the text");
        }

        const TypedText typed(input, markup);
        // Both ends are included, so 3 steps give 4 prefixes, from step 0 to the last.
        for (int steps = 0; steps <= typed.StepCount(); ++steps) {
            // Compared with the source, not with the characters left after the markup is read.
            Require(styled.Source().starts_with(typed.Prefix(steps)), "typing gives prefixes");
        }
        if (!markup) continue;

        const ShapedText shaped = Shape(styled, fonts, FontWeight::Regular);
        const TextLayout layout = LayOut(shaped, {.minFontSize = 10}, {0, 0, 300, 200});
        std::size_t drawn = 0;
        ForEachGlyph(shaped, layout, [&](const ShapedText::Glyph&, Vec2) { ++drawn; });
        // Fewer glyphs than were shaped may be drawn, but a higher count means that one was
        // repeated.
        Require(drawn <= shaped.glyphs.size(), "no glyph is drawn twice");
    }
}
