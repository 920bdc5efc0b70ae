#pragma once

#include <unordered_map>

#include "platform/renderer.h"
#include "platform/sdl/sdl_handle.h"

namespace Rungs {

/// Draws each frame into a texture of its own, so that the window can be repainted without the game's help.
class SdlRenderer : public Renderer {
public:
    /// `window` must outlive the renderer.
    explicit SdlRenderer(SDL_Window& window);

    TextureId CreateTexture(PixelSize size) override;
    void UpdateTexture(TextureId texture, int x, int y, const Pixels& pixels) override;
    void DestroyTexture(TextureId texture) override;

    void BeginFrame(PixelSize size, Rgba background) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend) override;
    void Present() override;
    Pixels ReadPixels() override;

    /// Shows the last frame again.
    void Repaint();
    /// The window's size in real pixels.
    PixelSize OutputSize() const;

private:
    SdlHandle<SDL_Texture> MakeTexture(PixelSize size, int access);

    SdlHandle<SDL_Renderer> renderer;
    SdlHandle<SDL_Texture> frame;
    std::unordered_map<TextureId, SdlHandle<SDL_Texture>> textures;
    std::uint32_t lastTextureId = 0;
};

}  // namespace Rungs
