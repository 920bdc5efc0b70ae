/*
 * Reads unsigned numbers back from their encrypted texts and converts other values to unsigned.
 * Each conversion goes through a `BigInt`, so the range is checked before anything is narrowed.
 */
#include "data/prefs/persiten_data.h"

#include <cmath>

namespace Rungs {
namespace {

struct ToWholeNumber {
    BigInt operator()(const std::string& text) const { return BigInt::Parse(text); }
    BigInt operator()(const BigInt& number) const { return number; }
    // In the usual rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    BigInt operator()(double number) const { return BigInt::FromDouble(std::nearbyint(number)); }
    BigInt operator()(const Decimal& number) const { return number.Round().ToBigInt(); }
    BigInt operator()(DateTime) const { throw FormatError("A date is not a number"); }
};

}  // namespace

std::uint32_t PersitenData::GetUInt(std::string_view key, std::uint32_t defaultValue) {
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : ToUInt(text);
}

std::uint64_t PersitenData::GetULong(std::string_view key, std::uint64_t defaultValue) {
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : ToULong(text);
}

std::uint64_t PersitenData::ToUnsigned(const FormatArg& value, std::uint64_t largest) {
    const BigInt number = std::visit(ToWholeNumber(), value.value);
    // For a 32-bit target 4294967296 throws here, where a plain cast would wrap it to 0. Past this
    // check `stoull` cannot overflow.
    if (number < 0 || number > largest)
        throw OverflowError(number.ToString() + " is outside the unsigned range");
    return std::stoull(number.ToString());
}

}  // namespace Rungs
