/*
 * Adds glyphs to a mesh as textured quads, drawing each picture once for each font, size and pen
 * shift. `AddGlyph` rounds size and position to a few steps, so that nearby requests share a
 * picture, and `Find` supplies it from its own table, from the atlas or by rasterising. Positions
 * are worked out in raster pixels and divided by the scale again for the mesh.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/atlas.h"

namespace Rungs {
namespace {

/// Sizes and pen positions are told apart to a quarter of a pixel.
constexpr float kStepsPerPixel = 4;
/// In pixels to the em. Outside this range a glyph is stretched from the nearest size.
constexpr float kSmallestRaster = 2, kLargestRaster = 384;
/// Small letters look unevenly spaced on whole pixels; for larger ones, more pictures would be a waste.
constexpr float kLargestShiftedRaster = 32;

}  // namespace

void GlyphCache::AddGlyph(Mesh& mesh, const MeshContext& context, const Font& font, std::uint32_t glyph,
                          float fontSize, Vec2 pen, Rgba color) {
    const float wanted = fontSize * context.pixelScale;
    // Written this way round to reject NaN as well. A font size of zero also ends here, before the
    // division below.
    if (!(wanted > 0)) return;
    const float raster = std::clamp(wanted, kSmallestRaster, kLargestRaster);
    // Between the limits this is the pixel scale. For a wanted size of 600 the raster stays at
    // 384, and dividing by this scale stretches the quad to 600.
    const float scale = raster / fontSize;
    const float placesPerPixel = raster <= kLargestShiftedRaster ? kStepsPerPixel : 1;
    // At small sizes 10.3 rounds to 10.25, which gives pixel 10 and a shift of one step. Above 32
    // pixels it rounds to 10 and the shift is 0.
    const float x = std::round(pen.x * scale * placesPerPixel) / placesPerPixel;
    const Vec2 pixel(std::floor(x), std::round(pen.y * scale));

    const Picture& picture =
        Find(context.atlas, font, glyph, static_cast<int>(std::lround(raster * kStepsPerPixel)),
             static_cast<int>((x - pixel.x) * kStepsPerPixel));
    const Vec2 corner = pixel + picture.lowerLeft;
    const Vec2 size(picture.region.size.width, picture.region.size.height);
    mesh.AddQuad(Rect::FromCorners(corner / scale, (corner + size) / scale), picture.region, color);
}

const GlyphCache::Picture& GlyphCache::Find(Atlas& atlas, const Font& font, std::uint32_t glyph,
                                            int sizeSteps, int shiftSteps) {
    FontPictures& held = fonts[&font];
    // A new generation makes the remembered regions stale, so they are dropped; the source number
    // stays.
    if (held.atlasGeneration != atlas.Generation()) {
        held.atlasGeneration = atlas.Generation();
        held.pictures.clear();
    }
    if (held.atlasSource == 0) held.atlasSource = atlas.NewSource();

    // Glyph, size and shift share one number: glyph 5 at 16 pixels with one step of shift is 5 in
    // the upper half and 64 << 8 | 1 in the lower.
    const AtlasKey key{held.atlasSource,
                       std::uint64_t{glyph} << 32 | static_cast<unsigned>(sizeSteps << 8 | shiftSteps)};
    const auto [entry, isNew] = held.pictures.try_emplace(key.item);
    Picture& picture = entry->second;
    if (!isNew) return picture;

    const GlyphBitmap bitmap = font.Rasterise(glyph, static_cast<float>(sizeSteps) / kStepsPerPixel,
                                              static_cast<float>(shiftSteps) / kStepsPerPixel);
    // A blank keeps its default entry, so it is not rasterised again.
    if (bitmap.coverage.empty()) return picture;
    // The bitmap gives its top edge with y up, so the lower edge is the height below it.
    picture.lowerLeft = Vec2(bitmap.left, bitmap.top - bitmap.height);
    if (const AtlasRegion* kept = atlas.Find(key)) {
        picture.region = *kept;
    } else {
        Pixels pixels(bitmap.width, bitmap.height);
        for (std::size_t i = 0; i < pixels.data.size(); ++i) pixels.data[i].a = bitmap.coverage[i];
        picture.region = atlas.Add(key, pixels);
    }
    return picture;
}

}  // namespace Rungs
