#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Malformed bytes, surrogates and values beyond U+10FFFF all turn into `kReplacement`.
namespace Rungs::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// The character at `position`, which must be inside the text and is moved past it.
char32_t Next(std::string_view text, std::size_t& position);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
bool IsValid(std::string_view text);
/// In characters.
std::size_t Length(std::string_view text);

/// The bytes of the first character; empty for an empty text.
std::string_view FirstCharacter(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

bool IsWhiteSpace(char32_t character);

}  // namespace Rungs::Utf8
