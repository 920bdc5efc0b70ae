#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Rungs {

// Both take valid UTF-8 and give byte offsets in rising order; the last is the size of the text, and an
// empty text has none.

/// Where each grapheme, which is what a reader takes for one character, ends.
std::vector<std::size_t> GraphemeEnds(std::string_view text);

/// Where a line may end. Korean words are kept whole, though Unicode would allow a break after any syllable.
std::vector<std::size_t> LineBreaks(std::string_view text);

}  // namespace Rungs
