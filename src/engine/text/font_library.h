#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace Rungs {

enum class FontWeight { Regular, Bold };

/// A font family and where its files usually are. Asking the system for the family by name means reading
/// its whole font catalogue, so that is done only when the usual file cannot be used.
struct FontFamily {
    std::string name;
    std::string regularFile;
    std::string boldFile;
};

/// The fonts that text is set in, each opened when a character first needs it. One that is missing or
/// damaged is logged once, as an error, and passed over. Not locked.
class FontLibrary {
public:
    /// Latin, Greek, Cyrillic, Devanagari, Korean and common symbols.
    FontLibrary();
    /// `families` are in order of preference.
    explicit FontLibrary(std::vector<FontFamily> families);

    /// The first font that has every character of `grapheme`, or else the first usable one; null when
    /// there is none. A font lives as long as the library.
    const Font* FontFor(std::string_view grapheme, FontWeight weight);

private:
    const Font* Load(const FontFamily& family, FontWeight weight);

    std::vector<FontFamily> families;
    /// By usual file; null for one that failed.
    std::map<std::string, std::unique_ptr<Font>> fonts;
};

}  // namespace Rungs
