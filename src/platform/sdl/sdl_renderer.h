#pragma once

#include <memory>
#include <unordered_map>

#include "platform/renderer.h"
#include "platform/sdl/area_presenter.h"
#include "platform/sdl/sdl_handle.h"

namespace Rungs {

/// Draws each frame into a texture of its own or, under a software renderer, straight into a window made to
/// keep it. Either holds the frame between frames, so that a frame can change only a part of it and the
/// window can be repainted without the game's help. Whenever neither holds the whole frame on screen, the
/// next frame is drawn whole, and the loss is told.
class SdlRenderer : public Renderer {
public:
    /// `window` must outlive the renderer.
    explicit SdlRenderer(SDL_Window& window);
    ~SdlRenderer() override;

    TextureId CreateTexture(PixelSize size) override;
    void UpdateTexture(TextureId texture, int x, int y, const Pixels& pixels) override;
    void DestroyTexture(TextureId texture) override;

    PixelSize TextureSize(TextureId texture) const override;

    using Renderer::BeginFrame;
    PixelRect BeginFrame(PixelSize size, Rgba background, PixelRect area) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend) override;
    void Present() override;
    Pixels ReadPixels() override;

    /// Shows the last frame again, or its background while nothing holds the frame.
    void Repaint();
    /// What held the frame shown was lost, as a graphics device can lose its render targets: the next frame
    /// is drawn whole.
    void LoseFrame();
    /// The graphics device was reset, and what every texture held is gone: each is made again, blank.
    void LoseDevice();
    /// The window's size in real pixels.
    PixelSize OutputSize() const;

private:
    SdlHandle<SDL_Texture> MakeTexture(PixelSize size, int access);
    /// Makes `id` a texture of `size`, all transparent, in place of any it stood for before.
    void MakeBlankTexture(TextureId id, PixelSize size);
    /// Shows only `area` of the frame, if the window can.
    bool PresentArea(PixelRect area);

    SdlHandle<SDL_Renderer> renderer;
    /// Where the frame can be drawn straight into the window; null elsewhere.
    std::unique_ptr<AreaPresenter> presenter;
    /// Has the size of the last frame.
    SdlHandle<SDL_Texture> frame;
    /// What the frame being drawn, or presented last, repaints.
    PixelRect frameArea;
    /// Of the same frame. It stands in for a frame that was shown and that nothing holds any more.
    Rgba frameBackground;
    /// The frame begun last goes straight into the window. Only while the presenter holds the frame before,
    /// at the window's size, and the frame has the size of the window's portrait area.
    bool drawingInWindow = false;
    /// `frame` holds the last frame, whole. False from the first frame drawn into the window, and after a
    /// loss, until a frame is drawn whole into the texture again; meanwhile `frame` holds an older frame, or
    /// nothing, and is never shown.
    bool frameInTexture = false;
    std::unordered_map<TextureId, SdlHandle<SDL_Texture>> textures;
    std::uint32_t lastTextureId = 0;
};

}  // namespace Rungs
