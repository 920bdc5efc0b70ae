#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include "platform/display.h"

namespace Rungs {
namespace {

PixelSize SizeOf(SDL_Texture* texture) {
    PixelSize size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height);
    return size;
}

SDL_Rect ToSdl(PixelRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

int Pitch(const Pixels& pixels) {
    return pixels.width * static_cast<int>(sizeof(Rgba));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window)
    : renderer(Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC),
                   "Cannot draw in the window")) {}

SdlHandle<SDL_Texture> SdlRenderer::MakeTexture(PixelSize size, int access) {
    auto texture =
        Own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height),
            "Cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

TextureId SdlRenderer::CreateTexture(PixelSize size) {
    CheckTextureSize(size);
    const TextureId id{++lastTextureId};
    textures[id] = MakeTexture(size, SDL_TEXTUREACCESS_STATIC);
    UpdateTexture(id, 0, 0, Pixels(size.width, size.height));
    return id;
}

void SdlRenderer::UpdateTexture(TextureId texture, int x, int y, const Pixels& pixels) {
    SDL_Texture* target = textures.at(texture).get();
    const PixelRect area{x, y, pixels.width, pixels.height};
    CheckUpdate(SizeOf(target), area);
    const SDL_Rect rect = ToSdl(area);
    if (!pixels.data.empty()) SDL_UpdateTexture(target, &rect, pixels.data.data(), Pitch(pixels));
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    textures.erase(texture);
}

void SdlRenderer::BeginFrame(PixelSize size, Rgba background) {
    if (!frame || SizeOf(frame.get()) != size) frame = MakeTexture(size, SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(renderer.get(), frame.get());
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
}

void SdlRenderer::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                std::span<const int> indices, BlendMode blend) {
    CountDraw(indices);
    if (indices.empty()) return;

    SDL_Texture* source = texture == TextureId::None ? nullptr : textures.at(texture).get();
    const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (source) {
        SDL_SetTextureBlendMode(source, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer.get(), mode);
    }
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = vertices.front();
    if (SDL_RenderGeometryRaw(renderer.get(), source, &first.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride,
                              static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()), sizeof(int)) != 0)
        ThrowSdlError("Cannot draw");
}

void SdlRenderer::Present() {
    ++counters.presents;
    Repaint();
}

void SdlRenderer::Repaint() {
    SDL_SetRenderTarget(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    const SDL_Rect area = ToSdl(PortraitArea(OutputSize()));
    if (frame) SDL_RenderCopy(renderer.get(), frame.get(), nullptr, &area);
    SDL_RenderPresent(renderer.get());
}

Pixels SdlRenderer::ReadPixels() {
    if (!frame) return {};
    const PixelSize size = SizeOf(frame.get());
    Pixels pixels(size.width, size.height);
    SDL_SetRenderTarget(renderer.get(), frame.get());
    const int result = SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                            pixels.data.data(), Pitch(pixels));
    SDL_SetRenderTarget(renderer.get(), nullptr);
    if (result != 0) ThrowSdlError("Cannot read the screen");
    for (Rgba& pixel : pixels.data) pixel.a = SDL_ALPHA_OPAQUE;
    return pixels;
}

PixelSize SdlRenderer::OutputSize() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(SDL_RenderGetWindow(renderer.get()), &size.width, &size.height);
    return size;
}

}  // namespace Rungs
