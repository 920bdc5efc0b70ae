/*
 * Expands a format string from left to right: `FormatList` copies plain text and resolves doubled
 * braces, and hands each item to `FormatItem`, which picks the argument, has `FormatValue` write
 * it and pads the result.
 */
#include "base/text/format.h"

#include <algorithm>

#include "base/core/error.h"
#include "base/text/number_parse.h"
#include "base/text/utf8.h"

namespace Rungs {
namespace {

// Limits the padding one item can ask for, and keeps `std::abs` away from the lowest `int`, whose
// absolute value does not fit.
constexpr int kWidestField = 100'000;

/// `item` is what stands between the braces.
std::string FormatItem(const Culture& culture, std::string_view item, std::span<const FormatArg> arguments) {
    // For "0,-8:N2" the comma is at 1 and the colon at 4: index 0, width -8, pattern "N2". A comma
    // after the colon belongs to the pattern, as in "0:#,##0".
    const std::size_t colon = std::min(item.find(':'), item.size());
    const std::size_t comma = std::min(item.find(','), colon);
    const auto index = TryParseNumber<int>(item.substr(0, comma));
    const auto width = comma < colon ? TryParseNumber<int>(item.substr(comma + 1, colon - comma - 1)) : 0;
    if (!index || !width || *width < -kWidestField || *width > kWidestField)
        throw FormatError(kNotANumberMessage);
    if (*index < 0 || *index >= std::ssize(arguments))
        throw FormatError("The format names a missing argument.");

    const std::string text =
        FormatValue(arguments[*index], item.substr(std::min(colon + 1, item.size())), culture);
    const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(Utf8::Length(text))), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatList(const Culture& culture, std::string_view format,
                       std::span<const FormatArg> arguments) {
    std::string text;
    while (true) {
        const std::size_t brace = format.find_first_of("{}");
        text += format.substr(0, brace);
        if (brace == std::string_view::npos) return text;
        format.remove_prefix(brace);

        // Must come before the search for "}", which would take "}}" for a stray brace.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
            continue;
        }
        const std::size_t close = format.find('}');
        // Position 0 is a lone "}"; no position is an item left open.
        if (close == 0 || close == std::string_view::npos) throw FormatError(kNotANumberMessage);
        text += FormatItem(culture, format.substr(1, close - 1), arguments);
        format.remove_prefix(close + 1);
    }
}

}  // namespace Rungs
