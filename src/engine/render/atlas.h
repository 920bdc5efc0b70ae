#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas_region.h"
#include "engine/render/skyline_packer.h"

namespace Rungs {

/// Names a picture in the atlas.
struct AtlasKey {
    /// From `Atlas::NewSource()`: one for each font or sprite.
    std::uint32_t source = 0;
    /// The source's own business: a glyph and its size, say.
    std::uint64_t item = 0;

    bool operator==(const AtlasKey&) const = default;
};

/// The textures that glyphs and art share, so that a screen goes out in a few draw calls. It is a cache:
/// between frames it may forget pictures, and whoever needs one again adds it again. A region is good for as
/// long as `Generation()` stays the same.
class Atlas {
public:
    /// The renderer must outlive the atlas.
    explicit Atlas(Renderer& renderer);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    std::uint32_t NewSource() { return ++lastSource; }
    int Generation() const { return generation; }

    /// Null when the picture is not held.
    const AtlasRegion* Find(AtlasKey key) const;
    /// There is always room; a large picture gets a texture of its own. Sides run from 1 to
    /// `Renderer::kMaxTextureSide`.
    const AtlasRegion& Add(AtlasKey key, const Pixels& pixels);
    /// Opaque white on the shared page, for plain colour that does not break a batch.
    const AtlasRegion& White();

    /// Forgets everything, and sizes the shared page for a screen.
    void Reset(PixelSize screen);
    /// Call between frames with the textures that the last one drew. Drops large pictures that are out of
    /// use, and starts afresh if the shared page has overflowed; then the result is true, and the frame is
    /// worth drawing again.
    bool Tidy(std::span<const TextureId> drawn);

private:
    struct Page {
        TextureId texture;
        SkylinePacker packer;
    };
    struct KeyHash {
        std::size_t operator()(AtlasKey key) const { return key.item * 0x9E3779B97F4A7C15u + key.source; }
    };

    AtlasRegion AddToSharedPage(const Pixels& pixels);
    AtlasRegion AddAlone(AtlasKey key, const Pixels& pixels);
    void DropUnusedLargePictures(std::span<const TextureId> drawn);
    void Clear();

    Renderer& renderer;
    std::unordered_map<AtlasKey, AtlasRegion, KeyHash> regions;
    std::vector<Page> pages;
    std::vector<AtlasKey> largePictures;
    int pageSide = 1024;
    std::size_t largePixelBudget = 0;
    std::uint32_t lastSource = 0;
    int generation = 0;
    int framesSinceClear = 0;
    /// More than one only for a screen that the largest page cannot hold.
    std::size_t pagesAllowed = 1;
};

}  // namespace Rungs
