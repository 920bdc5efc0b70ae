/*
 * Argument checks and draw totals for derived renderers to call, kept apart from any graphics
 * library.
 */
#include "platform/renderer.h"

#include <fmt/format.h>

#include "base/core/error.h"

namespace Rungs {

void Renderer::CheckTextureSize(PixelSize size) {
    if (size.width < 1 || size.height < 1 || size.width > kMaxTextureSide || size.height > kMaxTextureSide)
        throw ArgumentError(fmt::format("A texture cannot be {} by {} pixels", size.width, size.height));
}

void Renderer::CheckUpdate(PixelSize texture, PixelRect area) {
    // An area may end exactly at the edge: x 12 and width 4 fit a texture 16 wide.
    if (area.x < 0 || area.y < 0 || area.x + area.width > texture.width ||
        area.y + area.height > texture.height)
        throw ArgumentError(fmt::format("{} by {} pixels at {}, {} do not fit a texture of {} by {}",
                                        area.width, area.height, area.x, area.y, texture.width,
                                        texture.height));
}

void Renderer::CountDraw(std::span<const int> indices) {
    ++counters.drawCalls;
    // Six indices add two triangles. An empty draw adds none, though it has already counted as a
    // call.
    counters.triangles += std::ssize(indices) / 3;
}

}  // namespace Rungs
