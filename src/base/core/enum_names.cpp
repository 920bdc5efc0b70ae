/*
 * Converts between enumeration values and member names by cutting the name out of compiler-made
 * signatures, one for each value in the named range.
 */
#include "base/core/enum_names.h"

namespace Rungs::EnumDetail {
namespace {

/// Empty when the signature spells a number.
std::string_view MemberName(std::string_view signature) {
    // Drops the closing bracket that ends the signature.
    signature.remove_suffix(1);
    // Keeps what follows the last colon, bracket or space: "A::B::Name" gives "Name", and
    // "(A::B)7" gives "7".
    const std::string_view last = signature.substr(signature.find_last_of(":) ") + 1);
    return last[0] == '-' || (last[0] >= '0' && last[0] <= '9') ? std::string_view() : last;
}

}  // namespace

std::string NameOf(std::span<const char* const> signatures, int value) {
    if (value >= kLowestNamedValue && value <= kHighestNamedValue) {
        // The table starts at -1, so value 7 is at index 8.
        const std::string_view name = MemberName(signatures[value - kLowestNamedValue]);
        if (!name.empty()) return std::string(name);
    }
    return std::to_string(value);
}

std::optional<int> ValueOf(std::span<const char* const> signatures, std::string_view name) {
    // An empty name is refused, as it would match the first value without a member.
    for (int value = kLowestNamedValue; value <= kHighestNamedValue && !name.empty(); ++value) {
        if (MemberName(signatures[value - kLowestNamedValue]) == name) return value;
    }
    return std::nullopt;
}

}  // namespace Rungs::EnumDetail
