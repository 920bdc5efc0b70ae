/*
 * Turns numbers, colours and byte strings into text or packed integers. The overloads for numbers
 * all end in `Full` or `Short`, which format in the current culture, while `ToInt` and `ToColor`
 * undo each other up to rounding to 8 bits per channel.
 */
#include "foundation/format/extension.h"

#include <cmath>

#include "base/crypto/crypto.h"
#include "base/text/format.h"
#include "base/text/strings.h"
#include "engine/core/environment.h"

namespace Rungs::Extension {
namespace {

std::string Full(const FormatArg& number) {
    return FormatValue(number, NUMBER_FORMAT, CurrentCulture());
}

template <class Number>
std::string Short(Number number) {
    // The division keeps the argument's type: 2,599,999 as an `int` becomes 2599 and "2599K", but
    // as a `double` 2599.999 and "2600K". Negative numbers are below the limit, so they are
    // written in full.
    return number >= 100'000 ? FormatValue(number / 1000, NUMBER_FORMAT_THOUSAND, CurrentCulture())
                             : Full(number);
}

}  // namespace

std::string ToFullNumberString(int number) {
    return Full(number);
}

std::string ToFullNumberString(std::int64_t number) {
    return Full(number);
}

std::string ToFullNumberString(float number) {
    return Full(number);
}

std::string ToFullNumberString(double number) {
    return Full(number);
}

std::string ToShortNumberString(int number) {
    return Short(number);
}

std::string ToShortNumberString(float number) {
    return Short(number);
}

std::string ToShortNumberString(double number) {
    return Short(number);
}

int ToInt(Color color) {
    // Unsigned, because an alpha of 255 shifted by 24 does not fit a signed `int`. Channels are
    // expected within 0 to 1.
    const auto byte = [](float channel) { return static_cast<unsigned>(std::lrint(channel * 255)); };
    return static_cast<int>((byte(color.a) << 24) + (byte(color.r) << 16) + (byte(color.g) << 8) +
                            byte(color.b));
}

Color ToColor(int argb) {
    // Masking after the shift drops the sign bits that a negative `argb`, one with alpha of 128 or
    // more, drags in.
    const auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

std::string sha256(std::string_view text) {
    return ToHex(Sha256(text));
}

std::string base64(std::string_view text) {
    return ToBase64(text);
}

std::string ListIntToString(const std::vector<int>& numbers) {
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (const int number : numbers) texts.push_back(FormatValue(number, {}, CurrentCulture()));
    return Join(texts, ",");
}

}  // namespace Rungs::Extension
