#pragma once

#include <unordered_map>

#include "engine/render/mesh.h"
#include "engine/text/font.h"

namespace Rungs {

/// Puts glyphs into the atlas as they are needed, each rasterised once for a size.
class GlyphCache {
public:
    /// Adds a glyph to `mesh`, with its corners on whole pixels of the context's scale. `pen` and `fontSize`
    /// are in local units. `font` must outlive the cache.
    void AddGlyph(Mesh& mesh, const MeshContext& context, const Font& font, std::uint32_t glyph,
                  float fontSize, Vec2 pen, Rgba color);

private:
    struct Picture {
        /// Of no size for a blank.
        AtlasRegion region;
        /// In pixels from the pen.
        Vec2 lowerLeft;
    };
    struct FontPictures {
        std::uint32_t atlasSource = 0;
        int atlasGeneration = -1;
        std::unordered_map<std::uint64_t, Picture> pictures;
    };

    const Picture& Find(Atlas& atlas, const Font& font, std::uint32_t glyph, int sizeSteps, int shiftSteps);

    std::unordered_map<const Font*, FontPictures> fonts;
};

}  // namespace Rungs
