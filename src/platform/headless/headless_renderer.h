#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"

namespace Rungs {

/// Notes what it is asked to draw and rasterises as little as it can: `ReadPixels` plays the frames not yet
/// seen through the desktop's renderer on a surface that needs no display, as does a long run of frames that
/// each drew only a part.
class HeadlessRenderer : public Renderer {
public:
    HeadlessRenderer();
    ~HeadlessRenderer() override;

    TextureId CreateTexture(PixelSize size) override;
    void UpdateTexture(TextureId texture, int x, int y, const Pixels& pixels) override;
    void DestroyTexture(TextureId texture) override;

    PixelSize TextureSize(TextureId texture) const override;

    using Renderer::BeginFrame;
    PixelRect BeginFrame(PixelSize size, Rgba background, PixelRect area) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend = BlendMode::Alpha) override;
    void Present() override;
    Pixels ReadPixels() override;

    /// What a graphics device does when it is reset: every texture is left blank, and the frame is lost.
    void LoseDevice();

private:
    struct Patch {
        int x, y;
        Pixels pixels;
    };

    struct Texture {
        PixelSize size;
        /// Updates that the rasteriser has not seen yet.
        std::vector<Patch> patches;
        TextureId rasterised = TextureId::None;
    };

    struct Draw {
        /// Shared, because the frame on screen outlasts the destruction of its textures.
        std::shared_ptr<Texture> texture;
        BlendMode blend;
        std::size_t vertexCount, indexCount;
    };

    struct Frame {
        PixelSize size;
        Rgba background;
        PixelRect area;
        std::vector<Draw> draws;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    struct Rasteriser;

    TextureId Upload(const std::shared_ptr<Texture>& texture);
    /// Plays the frames not yet seen.
    void Rasterise();
    void Forget();

    std::unordered_map<TextureId, std::shared_ptr<Texture>> textures;
    std::uint32_t lastTextureId = 0;
    Frame building;
    /// Presented and not yet rasterised, oldest first. The first is whole, unless the rasteriser has the
    /// frame before it.
    std::vector<Frame> unseen, spare;
    PixelSize lastSize;
    std::unique_ptr<Rasteriser> rasteriser;
};

}  // namespace Rungs
