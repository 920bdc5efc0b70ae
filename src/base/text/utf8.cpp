/*
 * Converts between UTF-8 bytes, code points and UTF-16 units with ICU's macros. Reading UTF-8 goes
 * through one helper that moves the caller's position past a character, and writing UTF-8 goes
 * through `Append`. Malformed input becomes the replacement character, while `IsValid` looks at
 * the raw result and reports it.
 */
#include "base/text/utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Rungs::Utf8 {
namespace {

/// Negative for a malformed sequence.
UChar32 NextOrError(std::string_view text, std::size_t& position) {
    UChar32 character = 0;
    // Advances by at least one byte even when the sequence is malformed, so the loops below end.
    U8_NEXT(text.data(), position, text.size(), character);
    return character;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& position) {
    const UChar32 character = NextOrError(text, position);
    return character < 0 ? kReplacement : static_cast<char32_t>(character);
}

void Append(std::string& text, char32_t character) {
    // Must come first: the unsafe macro below checks nothing and could write past `bytes`.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = kReplacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) characters += Next(text, position);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

bool IsValid(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        // Not `Next`, whose replacement could not be told from a U+FFFD that is really in the
        // text.
        if (NextOrError(text, position) < 0) return false;
    }
    return true;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t position = 0; position < text.size(); ++length) Next(text, position);
    return length;
}

std::string_view FirstCharacter(std::string_view text) {
    std::size_t end = 0;
    // The macro reads a byte before it compares the position with the size.
    if (!text.empty()) Next(text, end);
    return text.substr(0, end);
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = Next(text, position);
        if (U_IS_BMP(character)) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 becomes the pair D83D DE00.
            units += {U16_LEAD(character), U16_TRAIL(character)};
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t position = 0; position < units.size();) {
        char32_t character = 0;
        // An unpaired surrogate comes out as itself, and `Append` replaces it.
        U16_NEXT(units.data(), position, units.size(), character);
        Append(text, character);
    }
    return text;
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}

}  // namespace Rungs::Utf8
