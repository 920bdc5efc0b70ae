#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/core/enum_names.h"
#include "base/number/decimal.h"
#include "base/text/culture.h"

namespace Rungs {

/// One value to format. A boolean is "True" or "False", an enumeration its member's name, null is empty.
struct FormatArg {
    FormatArg(std::nullptr_t = nullptr) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text ? text : "")) {}
    FormatArg(char character) : value(std::string(1, character)) {}
    template <std::integral T>
    FormatArg(T number) {
        if constexpr (std::is_same_v<T, bool>) {
            value = std::string(number ? "True" : "False");
        } else {
            value = BigInt(number);
        }
    }
    template <class E>
    requires std::is_enum_v<E> FormatArg(E member) : value(EnumName(member)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(BigInt number) : value(std::move(number)) {}
    FormatArg(Decimal number) : value(std::move(number)) {}
    FormatArg(DateTime date) : value(date) {}
    FormatArg(TimeSpan span) : value(span.ToString()) {}

    std::variant<std::string, BigInt, float, double, Decimal, DateTime> value;
};

/// A date takes a pattern of `DateTime::ToString`, a text ignores the pattern, and a number takes:
///
///     ""            its shortest exact text; very large and small floating values get an exponent (1E+15)
///     "G15"         the same with at most that many significant digits
///     "D2"          an integer with at least that many digits
///     "N0", "F2"    that many decimals, with and without grouping
///     "#,##0.##"    "0" is a digit, "#" a digit if needed, "," asks for grouping; the rest is copied ("0K")
///
/// Decimals are rounded half away from zero. Throws `FormatError` for a pattern that does not suit the value.
std::string FormatValue(const FormatArg& value, std::string_view pattern = {}, const Culture& culture = {});

/// Replaces each "{index[,width][:pattern]}"; a negative width pads on the right, and "{{" and "}}" are
/// braces. Throws `FormatError`.
std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> arguments);

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... arguments) {
    return FormatList(culture, format, std::vector<FormatArg>{FormatArg(arguments)...});
}

template <class... Args>
std::string FormatInvariant(std::string_view format, const Args&... arguments) {
    return Format(Culture::Invariant(), format, arguments...);
}

}  // namespace Rungs
