#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Rungs {

inline constexpr const char* kNotANumberMessage = "Input string was not in a correct format.";

/// Reads an `int`, a 64-bit integer, a `float` or `double` in the invariant culture, with an optional sign
/// and surrounding white space. The last two also take a point, an exponent, "Infinity" and "NaN"; beyond
/// their range they become infinite.
template <class T>
std::optional<T> TryParseNumber(std::string_view text);

/// Throws `FormatError`, or `OverflowError` for an integer that does not fit.
template <class T>
T ParseNumber(std::string_view text);

/// Removes a leading "+" or minus sign (also U+2212, which some cultures write); true for a minus.
bool TakeSign(std::string_view& text);
/// Without the "," that stand after the first digit and before the point.
std::string WithoutGrouping(std::string_view text);

}  // namespace Rungs
