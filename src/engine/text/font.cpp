/*
 * Opens a font file for two libraries at once: HarfBuzz picks and places glyphs, FreeType draws
 * them. Both read the same bytes in memory, and the glyph indices that `Shape` returns are what
 * `Rasterise` takes. Shaping gives lengths in ems, independent of size, while drawing works at a
 * given pixel size and changes the state of the shared FreeType face, even though the method is
 * const.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/text/c_handle.h"

namespace Rungs {

// The order matters, as members are destroyed from last to first. The face must go before its
// FreeType library, and the bytes in `file` must outlast the face, which reads them without a
// copy.
struct Font::Handles {
    CHandle<hb_blob_t, hb_blob_destroy> file;
    CHandle<hb_font_t, hb_font_destroy> shaper;
    CHandle<FT_LibraryRec_, FT_Done_FreeType> rasteriser;
    CHandle<FT_FaceRec_, FT_Done_Face> face;
};

Font::Font(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& path) {
    auto handles = std::make_unique<Handles>();
    handles->file.reset(hb_blob_create_from_file_or_fail(path.c_str()));
    FT_Library rasteriser = nullptr;
    if (!handles->file || FT_Init_FreeType(&rasteriser) != 0) return nullptr;
    handles->rasteriser.reset(rasteriser);

    unsigned size = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles->file.get(), &size));
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(rasteriser, bytes, size, 0, &face) != 0) return nullptr;
    handles->face.reset(face);
    // Fonts made only of fixed bitmaps are refused, since they have no outlines to scale.
    if (!FT_IS_SCALABLE(face)) return nullptr;

    // The shaper holds its own reference to the tables, so this handle may be released on return.
    const CHandle<hb_face_t, hb_face_destroy> tables(hb_face_create(handles->file.get(), 0));
    handles->shaper.reset(hb_font_create(tables.get()));
    return std::unique_ptr<Font>(new Font(std::move(handles)));
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->shaper.get(), character, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::string_view text, std::size_t begin, std::size_t end) const {
    const CHandle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text is passed so that letters around the range can influence shaping. Clusters
    // therefore count from the start of `text`, not from `begin`.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would be the process locale's, which says nothing about this text.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper's scale is left at its default, font units, so an advance of 500 in a font with
    // 1000 units gives 0.5.
    const float em = handles->face->units_per_EM;
    std::vector<ShapedGlyph> run;
    run.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        run.push_back({glyphs[i].codepoint, glyphs[i].cluster,
                       Vec2(places[i].x_offset, places[i].y_offset) / em,
                       static_cast<float>(places[i].x_advance) / em});
    }
    return run;
}

GlyphBitmap Font::Rasterise(std::uint32_t glyph, float pixelsPerEm, float shift) const {
    constexpr int kPointsPerInch = 72, kStepsPerPoint = 64;
    FT_Face face = handles->face.get();
    // FreeType counts in 64ths: a shift of 0.25 becomes 16. The transform stays on the face, so it
    // is set anew for each glyph.
    FT_Vector pen{std::lround(shift * kStepsPerPoint), 0};
    FT_Set_Transform(face, nullptr, &pen);
    // At 72 points to the inch a point is a pixel, so 16 pixels per em are passed as 1024.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * kStepsPerPoint), 0, kPointsPerInch) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Bitmap& drawn = face->glyph->bitmap;
    // A blank such as a space loads without error but has no pixels.
    if (!drawn.buffer) return {};
    GlyphBitmap bitmap{static_cast<int>(drawn.width), static_cast<int>(drawn.rows), face->glyph->bitmap_left,
                       face->glyph->bitmap_top};
    bitmap.coverage.reserve(std::size_t{drawn.width} * drawn.rows);
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows may be padded, so the step is `pitch` while only `width` bytes are copied.
        const unsigned char* pixels = drawn.buffer + row * drawn.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
    }
    return bitmap;
}

}  // namespace Rungs
