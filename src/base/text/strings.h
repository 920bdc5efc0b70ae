#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Rungs {

/// Without the Unicode white space at either end. The result points into `text`.
std::string_view Trim(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Ignores the case of A to Z only; `Culture` knows about the other letters.
bool EqualsIgnoreAsciiCase(std::string_view left, std::string_view right);

constexpr bool IsAsciiDigit(char character) {
    return character >= '0' && character <= '9';
}

}  // namespace Rungs
