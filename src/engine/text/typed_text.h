#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Rungs {

/// The stages of a text that is typed out. A step is one grapheme or one sprite, so no stage cuts a tag,
/// or parts a letter from its accents.
class TypedText {
public:
    TypedText(std::string_view text, bool markup);

    int StepCount() const { return static_cast<int>(ends.size()); }
    /// Empty before the first step and the whole text from the last on. A colour tag may be left open.
    std::string_view Prefix(int steps) const;

private:
    std::string text;
    std::vector<std::size_t> ends;
};

}  // namespace Rungs
