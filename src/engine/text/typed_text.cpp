/*
 * Records, for each grapheme of the text without tags, the source offset where it ends, so that a
 * prefix of the source can be cut there.
 */
#include "engine/text/typed_text.h"

#include "engine/text/boundaries.h"
#include "engine/text/markup.h"

namespace Rungs {

TypedText::TypedText(std::string_view text, bool markup) {
    const StyledText styled(text, markup);
    this->text = styled.Source();
    for (const std::size_t end : GraphemeEnds(styled.Characters())) {
        const StyledText::Span& span = styled.SpanAt(end - 1);
        // In `a<color=red>bc</color>` the span of `bc` ends at 14 in the source, so `b`, one byte
        // earlier, ends at 13.
        ends.push_back(span.sourceEnd - (span.end - end));
    }
}

std::string_view TypedText::Prefix(int steps) const {
    if (steps >= StepCount()) return text;
    return std::string_view(text).substr(0, steps > 0 ? ends[steps - 1] : 0);
}

}  // namespace Rungs
