#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math/color.h"

namespace Rungs {

/// A text with its tags read. The tags are `<color=green>` or `<color=#RRGGBB>` up to `</color>`, which
/// nest, and `<sprite="coin" index=0>`. A `<` that opens none of them is an ordinary character.
class StyledText {
public:
    /// A stretch of `Characters()` with no tag inside it, or one sprite.
    struct Span {
        std::size_t begin = 0, end = 0;
        /// Where the stretch, or the sprite's tag, ends in `Source()`.
        std::size_t sourceEnd = 0;
        std::optional<Color> color;
        /// The sprite's name, followed by its index unless that is 0; empty for ordinary text.
        std::string sprite;
    };

    StyledText() = default;
    /// Invalid UTF-8 becomes U+FFFD. Without `markup`, tags are ordinary characters too.
    StyledText(std::string_view text, bool markup);

    /// The text as given, made valid.
    const std::string& Source() const { return source; }
    /// The text without its tags, with U+FFFC in the place of each sprite.
    const std::string& Characters() const { return characters; }
    /// What a reader would copy down: no tags and no sprites.
    std::string Plain() const;
    /// The span that holds a byte of `Characters()`.
    const Span& SpanAt(std::size_t offset) const;

private:
    void AppendText(std::size_t sourceBegin, std::size_t sourceEnd, std::optional<Color> color);

    std::string source;
    std::string characters;
    std::vector<Span> spans;
};

}  // namespace Rungs
