/*
 * Finds grapheme ends and line breaks with ICU. Both public functions run the same iterator loop,
 * and line breaks are then filtered so that Korean text breaks at spaces and not between
 * syllables.
 */
#include "engine/text/boundaries.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <string>

#include "base/core/error.h"
#include "base/text/utf8.h"
#include "engine/text/c_handle.h"

namespace Rungs {
namespace {

std::vector<std::size_t> Boundaries(UBreakIteratorType type, std::string_view text) {
    if (text.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    // ICU calls do nothing once `status` holds a failure, so one check after the last call covers
    // them all. The iterator is declared after the text and therefore closed before it.
    const CHandle<UText, utext_close> source(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
    const CHandle<UBreakIterator, ubrk_close> iterator(ubrk_open(type, "", nullptr, 0, &status));
    if (U_SUCCESS(status)) ubrk_setUText(iterator.get(), source.get(), &status);
    if (U_FAILURE(status)) throw Error(std::string("Cannot segment text: ") + u_errorName(status));

    std::vector<std::size_t> ends;
    // The offsets count UTF-8 bytes because the text was opened as UTF-8. The start, 0, is not
    // reported, so a caller may look at the byte before an offset.
    for (int end = ubrk_next(iterator.get()); end != UBRK_DONE; end = ubrk_next(iterator.get())) {
        ends.push_back(static_cast<std::size_t>(end));
    }
    return ends;
}

bool IsInsideKoreanWord(std::string_view text, std::size_t offset) {
    if (offset == text.size()) return false;
    std::size_t previous = offset - 1;
    while (U8_IS_TRAIL(text[previous])) --previous;
    const auto before = static_cast<UChar32>(Utf8::Next(text, previous));
    const auto after = static_cast<UChar32>(Utf8::Next(text, offset));
    const auto isSyllable = [](UChar32 character) {
        return ublock_getCode(character) == UBLOCK_HANGUL_SYLLABLES;
    };
    // "가나" loses its break at byte 3, while "가 나" keeps the one at byte 4, after the space. A
    // syllable on either side is enough.
    return (isSyllable(before) || isSyllable(after)) && !u_isWhitespace(before);
}

}  // namespace

std::vector<std::size_t> GraphemeEnds(std::string_view text) {
    return Boundaries(UBRK_CHARACTER, text);
}

std::vector<std::size_t> LineBreaks(std::string_view text) {
    std::vector<std::size_t> breaks = Boundaries(UBRK_LINE, text);
    std::erase_if(breaks, [&](std::size_t offset) { return IsInsideKoreanWord(text, offset); });
    return breaks;
}

}  // namespace Rungs
