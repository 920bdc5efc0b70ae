#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/edges.h"
#include "engine/render/mesh.h"

namespace Rungs {

/// A picture: an SVG drawing, rasterised at whatever size it is shown, or a PNG. A drawing's root may give
/// nine-slice borders as data-slice="left top right bottom". A damaged file is one logged error, and the
/// sprite then shows nothing.
class Sprite final : public Asset {
public:
    static constexpr std::array kExtensions = {".svg", ".png"};

    Sprite() = default;
    /// From the bytes of a file of either kind.
    explicit Sprite(std::string content) { Read(std::move(content)); }

    /// Plain opaque white.
    static Ref<Sprite> White();

    /// In design units; a PNG has one to a pixel.
    Vec2 Size() const { return size; }
    const Edges& Border() const { return border; }
    /// Whether nothing shows through it anywhere. False until it has been rasterised.
    bool IsOpaque() const { return opaque; }
    /// The part of it that is more than half solid, as fractions of its width and height from the bottom
    /// left: a drop shadow or a glow around the edge lies outside. All of it until it has been rasterised.
    const Rect& Solid() const { return solid; }

    /// The picture in the atlas, fit to be shown `shownSize` local units large. Null if it is damaged.
    const AtlasRegion* Rasterise(const MeshContext& context, Vec2 shownSize);

private:
    void Open(const std::filesystem::path& file) override;
    void Read(std::string bytes);
    bool IsPng() const { return content.starts_with("\x89PNG"); }
    PixelSize RasterSize(const Atlas& atlas, Vec2 wantedPixels, int greyStep);
    Pixels Decode(PixelSize rasterSize) const;
    void Discard(const Error& error);

    std::string content;
    Vec2 size{1};
    Edges border;
    bool opaque = false;
    Rect solid{0, 0, 1, 1};
    std::uint32_t atlasSource = 0;
    std::vector<PixelSize> rasterSizes;
};

/// By resource path. A missing picture is a logged error and shows nothing; the rest of the file loads.
template <>
struct StoredForm<Ref<Sprite>> {
    static Stored Save(Ref<Sprite>& sprite);
    static void Load(const Stored& stored, Ref<Sprite>& sprite, LoadContext& context);
};

}  // namespace Rungs
