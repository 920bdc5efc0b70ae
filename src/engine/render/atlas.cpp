/*
 * Packs small pictures into shared square pages and gives large ones a texture each, with
 * `regions` as the index to both. `Add` fills the newest page and opens another when it is full.
 * `Tidy` later sees the extra page and clears everything, often with a larger page side. Whatever
 * removes regions also raises `generation`, which tells holders of old regions to look them up
 * again.
 */
#include "engine/render/atlas.h"

#include <algorithm>

namespace Rungs {
namespace {

constexpr int kUsualPageSide = 2048;
constexpr int kWidestScreenForSmallPage = 640;
constexpr int kScreensOfLargePictures = 3;
/// A page that fills within this many drawn frames is too small, and not merely cluttered.
constexpr int kYoungPageFrames = 3;

/// The picture with its outermost pixels repeated all round, so that filtering never reaches a neighbour.
Pixels WithRim(const Pixels& pixels) {
    Pixels rimmed(pixels.width + 2, pixels.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        // Clamping repeats the first and last rows: for a picture 2 high, the four rimmed rows
        // read source rows 0, 0, 1 and 1.
        const Rgba* row = &pixels.At(0, std::clamp(y - 1, 0, pixels.height - 1));
        std::copy_n(row, pixels.width, &rimmed.At(1, y));
        rimmed.At(0, y) = row[0];
        rimmed.At(rimmed.width - 1, y) = row[pixels.width - 1];
    }
    return rimmed;
}

std::size_t Area(PixelSize size) {
    return static_cast<std::size_t>(size.width) * size.height;
}

}  // namespace

Atlas::Atlas(Renderer& renderer) : renderer(renderer) {}

Atlas::~Atlas() {
    Clear();
}

const AtlasRegion* Atlas::Find(AtlasKey key) const {
    const auto found = regions.find(key);
    return found == regions.end() ? nullptr : &found->second;
}

const AtlasRegion& Atlas::Add(AtlasKey key, const Pixels& pixels) {
    // A key already held keeps its first picture; the new pixels are ignored.
    if (const AtlasRegion* held = Find(key)) return *held;
    // On a page of side 1024 the area limit is 131072 pixels, so 256 by 512 is still shared while
    // 400 by 400 goes alone. The 2 is for the rim, so a shared picture always fits the side of an
    // empty page.
    const bool large = std::max(pixels.width, pixels.height) + 2 > pageSide ||
                       Area(pixels.Size()) > Area({pageSide, pageSide}) / 8;
    const AtlasRegion region = large ? AddAlone(key, pixels) : AddToSharedPage(pixels);
    return regions[key] = region;
}

const AtlasRegion& Atlas::White() {
    // The default key has source 0, while `NewSource` starts at 1.
    const AtlasRegion* white = Find({});
    return white ? *white : Add({}, Pixels(2, 2, Rgba{}));
}

AtlasRegion Atlas::AddToSharedPage(const Pixels& pixels) {
    const Pixels rimmed = WithRim(pixels);
    std::optional<PixelRect> place = pages.empty() ? std::nullopt : pages.back().packer.Place(rimmed.Size());
    if (!place) {
        pages.push_back({renderer.CreateTexture({pageSide, pageSide}), SkylinePacker(pageSide)});
        place = pages.back().packer.Place(rimmed.Size());
    }
    renderer.UpdateTexture(pages.back().texture, place->x, place->y, rimmed);
    // Texture rows run downwards, so the lower edge has the larger y. A picture 10 by 20 placed at
    // (0, 0) spans (1, 21) to (11, 1) before the division, which leaves the rim out.
    const Vec2 lowerLeft(place->x + 1, place->y + 1 + pixels.height);
    const Vec2 upperRight(place->x + 1 + pixels.width, place->y + 1);
    const auto side = static_cast<float>(pageSide);
    return {pages.back().texture, lowerLeft / side, upperRight / side, pixels.Size()};
}

AtlasRegion Atlas::AddAlone(AtlasKey key, const Pixels& pixels) {
    const TextureId texture = renderer.CreateTexture(pixels.Size());
    renderer.UpdateTexture(texture, 0, 0, pixels);
    largePictures.push_back(key);
    return {texture, {0, 1}, {1, 0}, pixels.Size()};
}

void Atlas::Reset(PixelSize screen) {
    Clear();
    pageSide = screen.width <= kWidestScreenForSmallPage ? kUsualPageSide / 2 : kUsualPageSide;
    largePixelBudget = Area(screen) * kScreensOfLargePictures;
}

bool Atlas::Tidy(std::span<const TextureId> drawn) {
    // The count stops one past the young limit, which is all the test below needs, so it cannot
    // overflow.
    framesSinceClear = std::min(framesSinceClear + 1, kYoungPageFrames + 1);
    if (pages.size() <= pagesAllowed) {
        DropUnusedLargePictures(drawn);
        return false;
    }
    // A page below the usual side doubles at any overflow. From the usual side on, it doubles only
    // if it filled within 3 frames; otherwise it is cleared at the same size.
    if (pageSide < kUsualPageSide || framesSinceClear <= kYoungPageFrames) {
        if (pageSide == Renderer::kMaxTextureSide) {
            // Growth has ended, so the present number of pages is accepted; clearing would only
            // bring the same overflow back each frame.
            pagesAllowed = pages.size();
            return false;
        }
        pageSide *= 2;
    }
    Clear();
    return true;
}

void Atlas::DropUnusedLargePictures(std::span<const TextureId> drawn) {
    std::size_t held = 0;
    for (const AtlasKey key : largePictures) held += Area(regions.at(key).size);
    // Within the budget, unused large pictures are kept for reuse. Over it, every one that was not
    // drawn goes, not just enough to get back under.
    if (held <= largePixelBudget) return;

    const std::size_t dropped = std::erase_if(largePictures, [&](AtlasKey key) {
        const TextureId texture = regions.at(key).texture;
        if (std::ranges::find(drawn, texture) != drawn.end()) return false;
        renderer.DestroyTexture(texture);
        regions.erase(key);
        return true;
    });
    if (dropped > 0) ++generation;
}

void Atlas::Clear() {
    // Textures are destroyed before the containers are emptied, since the handles of large
    // pictures are found through `regions`.
    for (const Page& page : pages) renderer.DestroyTexture(page.texture);
    for (const AtlasKey key : largePictures) renderer.DestroyTexture(regions.at(key).texture);
    pages.clear();
    largePictures.clear();
    regions.clear();
    ++generation;
    framesSinceClear = 0;
    pagesAllowed = 1;
}

}  // namespace Rungs
