/*
 * Small helpers on UTF-8 text: trimming and blank tests decode whole characters, while splitting,
 * joining, replacing and comparing work on bytes.
 */
#include "base/text/strings.h"

#include <algorithm>

#include "base/text/utf8.h"

namespace Rungs {

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    // Scans forward once; `end` follows the last visible character. "  ab " gives 2 and 4. An
    // `end` of 0 means none was seen yet, so blank text yields an empty view.
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (Utf8::IsWhiteSpace(Utf8::Next(text, position))) continue;
        if (end == 0) begin = start;
        end = position;
    }
    return text.substr(begin, end - begin);
}

bool IsBlank(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        if (!Utf8::IsWhiteSpace(Utf8::Next(text, position))) return false;
    }
    return true;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        // Without a separator `substr` takes the rest, so an empty text gives one empty piece.
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. Inserted text is not searched again.
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos) break;
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

bool EqualsIgnoreAsciiCase(std::string_view left, std::string_view right) {
    const auto lower = [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    };
    // Texts of different length are unequal, and bytes outside A to Z must match exactly.
    return std::ranges::equal(left, right, {}, lower, lower);
}

}  // namespace Rungs
