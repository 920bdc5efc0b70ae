/*
 * Reads the tags of a text in one pass and keeps three things that must agree: the valid source,
 * the characters left once the tags are out, and the spans that tie one to the other. The spans
 * are in order, cover the characters without gaps and are never empty, and the lookup by offset
 * rests on that.
 */
#include "engine/text/markup.h"

#include <algorithm>

#include "base/text/utf8.h"

namespace Rungs {
namespace {

constexpr std::string_view kSpritePlaceholder = "\uFFFC";

bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

bool MadeOf(std::string_view text, std::string_view alphabet) {
    return !text.empty() && text.find_first_not_of(alphabet) == std::string_view::npos;
}

std::optional<Color> ReadColorTag(std::string_view tag) {
    return Consume(tag, "color=") ? Color::Parse(Unquoted(tag)) : std::nullopt;
}

// The name ends up in a resource path, so it may hold nothing that means something there.
std::optional<std::string> ReadSpriteTag(std::string_view tag) {
    if (!Consume(tag, "sprite=")) return std::nullopt;
    // The first blank ends the name. A quoted name with a blank inside therefore loses its closing
    // quote here, and the alphabet check refuses the quote that is left.
    const std::size_t blank = std::min(tag.find(' '), tag.size());
    const std::string name(Unquoted(tag.substr(0, blank)));
    if (!MadeOf(name, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-"))
        return std::nullopt;
    std::string_view index = tag.substr(blank);
    if (index.empty()) return name;
    if (!Consume(index, " index=") || !MadeOf(index, "0123456789")) return std::nullopt;
    return index == "0" ? name : name + std::string(index);
}

}  // namespace

StyledText::StyledText(std::string_view text, bool markup) : source(Utf8::Encode(Utf8::Decode(text))) {
    // The bottom entry is the colour of text outside any colour tag. It is never popped, so
    // `back()` stays valid after a stray `</color>`, which is still taken out of the text.
    std::vector<std::optional<Color>> colors = {std::nullopt};
    std::size_t taken = 0;
    for (std::size_t open = markup ? source.find('<') : std::string::npos; open != std::string::npos;
         open = source.find('<', open + 1)) {
        const std::size_t close = source.find_first_of("<>", open + 1);
        // In `a < b <color=red>` the first `<` meets another `<` before any `>`, so it stays text
        // and the search goes on from the second.
        if (close == std::string::npos || source[close] != '>') continue;
        const std::string_view tag = std::string_view(source).substr(open + 1, close - open - 1);
        const std::optional<Color> color = ReadColorTag(tag);
        const std::optional<std::string> sprite = ReadSpriteTag(tag);
        if (!color && !sprite && tag != "/color") continue;

        // For `a<color=red>b</color>` this stores `a` as characters 0 to 1 with source end 1, then
        // `b` as 1 to 2 with source end 13.
        AppendText(taken, open, colors.back());
        taken = close + 1;
        if (sprite) {
            const std::size_t begin = characters.size();
            characters += kSpritePlaceholder;
            spans.push_back({begin, characters.size(), taken, std::nullopt, *sprite});
        } else if (color) {
            colors.push_back(color);
        } else if (colors.size() > 1) {
            colors.pop_back();
        }
    }
    AppendText(taken, source.size(), colors.back());
}

void StyledText::AppendText(std::size_t sourceBegin, std::size_t sourceEnd, std::optional<Color> color) {
    if (sourceBegin == sourceEnd) return;
    const std::size_t begin = characters.size();
    characters.append(source, sourceBegin, sourceEnd - sourceBegin);
    spans.push_back({begin, characters.size(), sourceEnd, color});
}

std::string StyledText::Plain() const {
    std::string plain;
    for (const Span& span : spans) {
        // Sprites are told by their span and not by their character, so a U+FFFC that was in the
        // text itself is kept.
        if (span.sprite.empty()) plain.append(characters, span.begin, span.end - span.begin);
    }
    return plain;
}

const StyledText::Span& StyledText::SpanAt(std::size_t offset) const {
    // Finds the first span that ends after `offset`, which must be less than the size of
    // `Characters()`, or there is no span to refer to.
    return *std::ranges::upper_bound(spans, offset, {}, &Span::end);
}

}  // namespace Rungs
