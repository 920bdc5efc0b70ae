#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "platform/pixels.h"

namespace Rungs {

/// A texture of one renderer. `None` draws plain colour.
enum class TextureId : std::uint32_t { None = 0 };

/// How a draw is combined with what is under it.
enum class BlendMode { Alpha, Additive };

struct Vertex {
    /// Pixels from the top left of the frame.
    float x = 0, y = 0;
    /// Multiplies the texture.
    Rgba color;
    /// From 0 to 1, from the top left of the texture.
    float u = 0, v = 0;
};

/// What a renderer lost of what it held, as a graphics device can. Each is more than the one before.
enum class RenderLoss {
    None,
    /// The frame on screen: the next is to be drawn whole, even if nothing in it changed.
    Frame,
    /// The frame, and what every texture held: each texture is still there, blank, to be filled again.
    Textures,
};

/// Totals since the renderer was made.
struct RenderCounters {
    std::int64_t drawCalls = 0, triangles = 0, presents = 0;
};

/// Draws textured triangles. Alpha is never premultiplied, and sampling is bilinear. Main thread only.
class Renderer {
public:
    /// No side of a texture may be longer.
    static constexpr int kMaxTextureSide = 4096;

    virtual ~Renderer() = default;

    /// A texture of transparent white. Throws `ArgumentError` for a side below 1 or above `kMaxTextureSide`.
    virtual TextureId CreateTexture(PixelSize size) = 0;
    /// Copies `pixels` in with their top left at `x`, `y`. Throws `ArgumentError` if they do not fit.
    virtual void UpdateTexture(TextureId texture, int x, int y, const Pixels& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// The size it was made with.
    virtual PixelSize TextureSize(TextureId texture) const = 0;

    /// Starts a frame of `size` pixels in which only `area` is drawn again, and returns the area that it
    /// repaints: `area`, or the whole frame when what was left of the frame before is gone, as for the first
    /// frame and the first of a new size. That area is filled with `background` and draws are clipped to it,
    /// while the rest keeps the frame before; whatever lies in it is to be drawn. The frame is shown
    /// stretched over the display's portrait area, between bands of `SetBandColor`; `Display::ScreenSize()`
    /// is the size to ask for.
    virtual PixelRect BeginFrame(PixelSize size, Rgba background, PixelRect area) = 0;
    /// Starts a frame that is drawn whole.
    void BeginFrame(PixelSize size, Rgba background) {
        BeginFrame(size, background, {0, 0, size.width, size.height});
    }
    /// Of the bands beside the portrait area, where the display has them; black at first. From the next time
    /// the window is shown whole.
    void SetBandColor(Rgba color) { bandColor = color; }
    /// One draw call: three indices a triangle, of either winding.
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, BlendMode blend = BlendMode::Alpha) = 0;
    /// Shows the frame. It stays on screen until the next one, also when the window is uncovered.
    virtual void Present() = 0;

    /// The frame presented last; empty before the first. Slow.
    virtual Pixels ReadPixels() = 0;
    /// What was lost since the last call, as when the window was resized or the graphics device was reset.
    RenderLoss TakeLoss() { return std::exchange(loss, RenderLoss::None); }
    const RenderCounters& Counters() const { return counters; }

protected:
    void Lose(RenderLoss what) { loss = std::max(loss, what); }

    static void CheckTextureSize(PixelSize size);
    static void CheckUpdate(PixelSize texture, PixelRect area);
    void CountDraw(std::span<const int> indices);

    RenderCounters counters;
    Rgba bandColor{0, 0, 0};

private:
    RenderLoss loss = RenderLoss::None;
};

}  // namespace Rungs
