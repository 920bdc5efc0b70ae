/*
 * Converts colors between text and float channels. `Parse` swaps a known name for its hex form, so
 * both kinds of input go through the same digit loop, and `ToHex` writes eight digits.
 */
#include "base/math/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Rungs {

std::optional<Color> Color::Parse(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"black", "#000"},  {"blue", "#00F"},  {"green", "#008000"},  {"grey", "#808080"},
        {"red", "#F00"},    {"white", "#FFF"}, {"orange", "#FF8000"}, {"purple", "#A020F0"},
        {"yellow", "#FF0"}, {"cyan", "#0FF"}};
    for (const auto& [name, hex] : kNamed) {
        if (text == name) text = hex;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    // After the `#`, 3 or 4 characters mean one digit per channel, 6 or 8 mean two; 5 or 7 fail
    // the next check.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* digits = text.data() + i * width;
        unsigned value = 0;
        // The end is compared because `from_chars` stops without an error at a bad character, as
        // after the 1 in "1G".
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    // 0.5 * 255 = 127.5 rounds to 128, written "80". Without the clamp, 1.5 would need three
    // digits.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Rungs
