/*
 * Chooses a font for each grapheme from an ordered list of families. `FontFor` goes down the list
 * and has `Load` open each candidate on first use, from its usual file or, failing that, through
 * Fontconfig. The result, even a failure, is kept under the usual file's path, so later calls cost
 * only a map lookup.
 */
#include "engine/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include <algorithm>

#include "base/core/log.h"
#include "base/text/utf8.h"
#include "engine/text/c_handle.h"

namespace Rungs {
namespace {

// The order is the preference. Two families name one file for both weights, so their regular and
// bold requests share one cached font.
std::vector<FontFamily> StandardFamilies() {
    const std::string noto = "/usr/share/fonts/truetype/noto/NotoSans";
    const std::string nanum = "/usr/share/fonts/truetype/nanum/Nanum";
    return {
        {"Noto Sans", noto + "-Regular.ttf", noto + "-Bold.ttf"},
        {"Noto Sans Devanagari", noto + "Devanagari-Regular.ttf", noto + "Devanagari-Bold.ttf"},
        {"NanumBarunGothic", nanum + "BarunGothic.ttf", nanum + "BarunGothicBold.ttf"},
        {"Noto Sans Math", noto + "Math-Regular.ttf", noto + "Math-Regular.ttf"},
        {"Noto Sans Symbols", noto + "Symbols-Regular.ttf", noto + "Symbols-Bold.ttf"},
        {"Noto Sans Symbols2", noto + "Symbols2-Regular.ttf", noto + "Symbols2-Regular.ttf"},
    };
}

std::unique_ptr<Font> OpenInstalled(const std::string& family, FontWeight weight) {
    const CHandle<FcConfig, FcConfigDestroy> catalogue(FcInitLoadConfigAndFonts());
    if (!catalogue) return nullptr;
    const CHandle<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    FcPatternAddString(wanted.get(), FC_FAMILY, name);
    FcPatternAddInteger(wanted.get(), FC_WEIGHT,
                        weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Fills in the properties the request leaves open, which matching expects.
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const CHandle<FcPattern, FcPatternDestroy> match(FcFontMatch(catalogue.get(), wanted.get(), &result));
    FcChar8* foundName = nullptr;
    FcChar8* file = nullptr;
    // The catalogue always offers something, however unlike the request.
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &foundName) != FcResultMatch ||
        FcStrCmpIgnoreCase(foundName, name) != 0 ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return nullptr;
    }
    // `file` points into `match`, so it has to be used before that is released.
    return Font::Open(reinterpret_cast<const char*>(file));
}

bool Covers(const Font& font, std::u32string_view characters) {
    return std::ranges::all_of(characters, [&](char32_t character) {
        // Invisible characters such as the zero-width joiner need no glyph; requiring one would
        // reject fonts that can show the rest of the grapheme.
        return font.Has(character) ||
               u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    });
}

}  // namespace

FontLibrary::FontLibrary() : FontLibrary(StandardFamilies()) {}

FontLibrary::FontLibrary(std::vector<FontFamily> families) : families(std::move(families)) {}

const Font* FontLibrary::FontFor(std::string_view grapheme, FontWeight weight) {
    const std::u32string characters = Utf8::Decode(grapheme);
    const Font* firstUsable = nullptr;
    // Stops at the first match, so later families stay unopened until something needs them. A
    // grapheme that no font covers opens them all.
    for (const FontFamily& family : families) {
        const Font* font = Load(family, weight);
        if (font && Covers(*font, characters)) return font;
        // Stays null until a family loads. This font then shows its box for what it lacks.
        if (!firstUsable) firstUsable = font;
    }
    return firstUsable;
}

const Font* FontLibrary::Load(const FontFamily& family, FontWeight weight) {
    const std::string& file = weight == FontWeight::Bold ? family.boldFile : family.regularFile;
    // The null entry is inserted before opening. If both attempts fail it remains, so the font is
    // neither tried nor logged again.
    const auto [entry, isNew] = fonts.try_emplace(file);
    std::unique_ptr<Font>& font = entry->second;
    if (isNew) {
        font = Font::Open(file);
        if (!font) font = OpenInstalled(family.name, weight);
        if (!font) Log::Error("The font " + family.name + " is missing or damaged: " + file);
    }
    return font.get();
}

}  // namespace Rungs
