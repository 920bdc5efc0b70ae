/*
 * Loads pictures and rasterises them into the atlas on demand. Reading takes just the size and the
 * borders from the bytes, which are kept so that Rasterise can decode them again at each new size.
 * Atlas entries are keyed by sprite, raster size and grey step, and an entry found there skips the
 * decoding. Any failure to read or decode empties the content, and from then on Rasterise returns
 * null without logging again.
 */
#include "engine/render/sprite.h"

#include <cmath>
#include <glm/common.hpp>
#include <sstream>

#include "base/core/log.h"
#include "engine/assets/asset_store.h"
#include "engine/core/slot.h"
#include "engine/render/atlas.h"
#include "engine/stored/fields.h"
#include "platform/image_codec.h"

namespace Rungs {
namespace {

// Grey is rounded to eighths, so that a gradual change makes a few rasters and not one for each
// frame.
constexpr int kGreySteps = 8;
/// Shapes laid over one another lose a little to rounding.
constexpr int kSolidAlpha = 250;
/// Beyond this many sizes the picture is probably being animated, and a raster that is close enough serves.
constexpr std::size_t kExactSizes = 4;

struct WhiteSprite {
    Ref<Sprite> sprite = Assets::Create<Sprite>(EncodePng(Pixels(2, 2, Rgba{})));
};

// Without the attribute there are no borders. The numbers must be separated by white space, as a
// comma stops the parsing and counts as an error. The throw is caught in Read, which discards the
// whole picture.
Edges ReadBorder(std::string_view svg, Vec2 size) {
    constexpr std::string_view kAttribute = "data-slice=\"";
    const std::size_t start = svg.find(kAttribute);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = svg.substr(start + kAttribute.size());
    std::istringstream numbers(std::string(rest.substr(0, rest.find('"'))));
    Edges border;
    if (!(numbers >> border.left >> border.top >> border.right >> border.bottom) ||
        std::min({border.left, border.top, border.right, border.bottom}) < 0 || border.Total().x > size.x ||
        border.Total().y > size.y) {
        throw FormatError("data-slice must be four borders that fit the picture");
    }
    return border;
}

/// Of the pixels of at least half alpha, the bounds as fractions of the picture, from the bottom left.
Rect SolidPart(const Pixels& pixels) {
    constexpr std::uint8_t kHalf = 128;
    int left = pixels.width, right = -1, top = pixels.height, bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.At(x, y).a < kHalf) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    const Vec2 size(pixels.width, pixels.height);
    // The rows of the pixels run from the top.
    return Rect::FromCorners(Vec2(left, pixels.height - 1 - bottom) / size,
                             Vec2(right + 1, pixels.height - top) / size);
}

AtlasKey KeyOf(std::uint32_t source, PixelSize size, int greyStep) {
    // Packs the width into the top 32 bits, the height from bit 8 and the grey step into the
    // lowest 8. A height of 2^24 or a step of 256 would spill into its neighbour.
    return {source,
            std::uint64_t(size.width) << 32 | std::uint64_t(size.height) << 8 | std::uint64_t(greyStep)};
}

}  // namespace

Ref<Sprite> Sprite::White() {
    return Slot<WhiteSprite>().sprite;
}

void Sprite::Open(const std::filesystem::path& file) {
    try {
        Read(ReadAssetFile(file));
    } catch (const AssetError& error) {
        Discard(error);
    }
}

void Sprite::Read(std::string bytes) {
    content = std::move(bytes);
    try {
        const PixelSize declared = IsPng() ? DecodePng(content).Size() : SvgSize(content);
        size = Vec2(declared.width, declared.height);
        // The size must be known first, because the borders are checked against it.
        if (!IsPng()) border = ReadBorder(content, size);
    } catch (const Error& error) {
        Discard(error);
    }
}

const AtlasRegion* Sprite::Rasterise(const MeshContext& context, Vec2 shownSize) {
    if (content.empty()) return nullptr;
    // Zero means that the sprite has no number in the atlas yet.
    if (atlasSource == 0) atlasSource = context.atlas.NewSource();
    const int greyStep = static_cast<int>(std::lround(context.grey * kGreySteps));
    const PixelSize rasterSize = RasterSize(context.atlas, shownSize * context.pixelScale, greyStep);
    const AtlasKey key = KeyOf(atlasSource, rasterSize, greyStep);
    if (const AtlasRegion* held = context.atlas.Find(key)) return held;

    try {
        Pixels pixels = Decode(rasterSize);
        // Both facts are taken from the raster just made, so they can change with the size and
        // stay as they are when the atlas already holds the picture.
        opaque = std::ranges::all_of(pixels.data, [](Rgba pixel) { return pixel.a >= kSolidAlpha; });
        solid = SolidPart(pixels);
        if (greyStep > 0) {
            // Uses the rounded step and not the exact grey, so that the pixels agree with the key.
            for (Rgba& pixel : pixels.data)
                pixel = Desaturated(pixel, static_cast<float>(greyStep) / kGreySteps);
        }
        rasterSizes.push_back(rasterSize);
        return &context.atlas.Add(key, pixels);
    } catch (const Error& error) {
        Discard(error);
        return nullptr;
    }
}

PixelSize Sprite::RasterSize(const Atlas& atlas, Vec2 wantedPixels, int greyStep) {
    const auto side = [](float pixels) {
        return pixels > 1 ? static_cast<int>(std::min<float>(pixels + 0.5f, Renderer::kMaxTextureSide)) : 1;
    };
    // A PNG gains nothing from a raster larger than itself.
    if (IsPng()) wantedPixels = glm::min(wantedPixels, size);
    const PixelSize wanted{side(wantedPixels.x), side(wantedPixels.y)};
    // Forgets sizes that the atlas does not hold at this grey step, so a size picked below can be
    // found there.
    std::erase_if(rasterSizes,
                  [&](PixelSize held) { return !atlas.Find(KeyOf(atlasSource, held, greyStep)); });

    if (rasterSizes.size() < kExactSizes || atlas.Find(KeyOf(atlasSource, wanted, greyStep))) return wanted;
    // When 100 pixels are asked for, a held raster of 90 to 130 will do, provided the other side
    // is as close. If none is, the exact size is made after all.
    const auto close = [](int held, int asked) { return held >= asked * 0.9 && held <= asked * 1.3; };
    const auto nearby = std::ranges::find_if(rasterSizes, [&](PixelSize held) {
        return close(held.width, wanted.width) && close(held.height, wanted.height);
    });
    return nearby == rasterSizes.end() ? wanted : *nearby;
}

Pixels Sprite::Decode(PixelSize rasterSize) const {
    return IsPng() ? Resized(DecodePng(content), rasterSize) : DecodeSvg(content, rasterSize);
}

void Sprite::Discard(const Error& error) {
    Log::Error("The picture \"" + Path() + "\" is damaged: " + error.what());
    // Empty content is the mark of a damaged picture. The size stays as it was, so layouts can
    // still divide by it.
    content.clear();
}

Stored StoredForm<Ref<Sprite>>::Save(Ref<Sprite>& sprite) {
    return sprite ? Stored(Ref<Referable>(sprite)) : Stored();
}

void StoredForm<Ref<Sprite>>::Load(const Stored& stored, Ref<Sprite>& sprite, LoadContext&) {
    if (stored.IsNull()) {
        sprite = nullptr;
    } else if (const auto* live = stored.If<Ref<Referable>>()) {
        sprite = live->As<Sprite>();
    } else if (!(sprite = Assets::Load<Sprite>(stored.AsText()))) {
        Log::Error("The picture \"" + stored.AsText() + "\" is missing");
        // An empty sprite and not null, because the two draw differently: a particle effect shows
        // plain white for null but nothing for a sprite without content.
        sprite = Assets::Create<Sprite>();
    }
}

}  // namespace Rungs
