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

// A software renderer pays for every pixel it touches, so there the window is made to keep the frame shown:
// the next frame is drawn straight into it, within the part that changed, and only that part is shown. A
// graphics card copies a frame in no time, and a swap keeps it in step with the screen, so there every frame
// is drawn into the texture and presented whole.
SdlRenderer::SdlRenderer(SDL_Window& window)
    : renderer(Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC),
                   "Cannot draw in the window")),
      presenter(AreaPresenter::Find(renderer.get())) {}

SdlRenderer::~SdlRenderer() = default;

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
    MakeBlankTexture(id, size);
    return id;
}

void SdlRenderer::MakeBlankTexture(TextureId id, PixelSize size) {
    textures[id] = MakeTexture(size, SDL_TEXTUREACCESS_STATIC);
    UpdateTexture(id, 0, 0, Pixels(size.width, size.height));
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

PixelSize SdlRenderer::TextureSize(TextureId texture) const {
    return SizeOf(textures.at(texture).get());
}

PixelRect SdlRenderer::BeginFrame(PixelSize size, Rgba background, PixelRect area) {
    const PixelSize window = OutputSize();
    const PixelRect portrait = PortraitArea(window);
    // While the window holds the frame shown, the next is drawn straight into it.
    drawingInWindow = presenter && presenter->Holds(window) && frame && SizeOf(frame.get()) == size &&
                      size == PixelSize{portrait.width, portrait.height};
    if (drawingInWindow) {
        SDL_SetRenderTarget(renderer.get(), nullptr);
        const SDL_Rect viewport = ToSdl(portrait);
        SDL_RenderSetViewport(renderer.get(), &viewport);
        frameInTexture = false;
    } else {
        if (!frame || SizeOf(frame.get()) != size) {
            frame = MakeTexture(size, SDL_TEXTUREACCESS_TARGET);
            // The frame is opaque: copying it to the window need not blend.
            SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
            frameInTexture = false;
        }
        if (!frameInTexture) area = {0, 0, size.width, size.height};
        frameInTexture = true;
        SDL_SetRenderTarget(renderer.get(), frame.get());
    }
    frameArea = area;
    frameBackground = background;
    const SDL_Rect clip = ToSdl(area);
    SDL_RenderSetClipRect(renderer.get(), &clip);
    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    if (!drawingInWindow && area == PixelRect{0, 0, size.width, size.height}) {
        SDL_RenderClear(renderer.get());
    } else {
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer.get(), &clip);
    }
    return area;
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
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    if (!drawingInWindow) {
        if (!PresentArea(frameArea)) Repaint();
        return;
    }
    SDL_RenderSetViewport(renderer.get(), nullptr);
    SDL_RenderFlush(renderer.get());
    const PixelSize window = OutputSize();
    const PixelRect portrait = PortraitArea(window);
    const PixelRect shown{portrait.x + frameArea.x, portrait.y + frameArea.y, frameArea.width,
                          frameArea.height};
    if (presenter->ShowPart(shown, window)) return;
    // The window's back buffer holds the whole frame, which a swap shows; the texture does not, so the next
    // frame is to be drawn whole.
    SDL_RenderPresent(renderer.get());
    presenter->Swapped(window);
    Lose(RenderLoss::Frame);
}

bool SdlRenderer::PresentArea(PixelRect area) {
    const PixelSize window = OutputSize();
    const PixelRect portrait = PortraitArea(window);
    if (!presenter || !presenter->Holds(window) ||
        SizeOf(frame.get()) != PixelSize{portrait.width, portrait.height})
        return false;
    SDL_SetRenderTarget(renderer.get(), nullptr);
    const SDL_Rect from = ToSdl(area);
    const SDL_Rect to{portrait.x + area.x, portrait.y + area.y, area.width, area.height};
    SDL_SetTextureScaleMode(frame.get(), SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer.get(), frame.get(), &from, &to);
    SDL_RenderFlush(renderer.get());
    return presenter->ShowPart({to.x, to.y, to.w, to.h}, window);
}

void SdlRenderer::Repaint() {
    SDL_SetRenderTarget(renderer.get(), nullptr);
    const PixelSize window = OutputSize();
    const bool shown = counters.presents > 0;
    if (shown && !frameInTexture) {
        if (presenter && presenter->ShowPart({0, 0, window.width, window.height}, window)) return;
        // What the window held is gone, and the texture holds an older frame, or nothing: until the frame is
        // drawn again, its background stands in for it.
        Lose(RenderLoss::Frame);
    }
    const PixelRect portrait = PortraitArea(window);
    const SDL_Rect area = ToSdl(portrait);
    // Without bands, what stands for the frame covers the whole window.
    if (!shown || portrait != PixelRect{0, 0, window.width, window.height}) {
        SDL_SetRenderDrawColor(renderer.get(), bandColor.r, bandColor.g, bandColor.b, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
    }
    if (frameInTexture) {
        // Filtering costs much in a software renderer, and a copy at the same size has no use for it.
        const bool sameSize = SizeOf(frame.get()) == PixelSize{portrait.width, portrait.height};
        SDL_SetTextureScaleMode(frame.get(), sameSize ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer.get(), frame.get(), nullptr, &area);
    } else if (shown) {
        SDL_SetRenderDrawColor(renderer.get(), frameBackground.r, frameBackground.g, frameBackground.b,
                               SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(renderer.get(), &area);
    }
    if (presenter) {
        SDL_RenderFlush(renderer.get());
        if (presenter->ShowWhole(window)) return;
    }
    SDL_RenderPresent(renderer.get());
    if (presenter) presenter->Swapped(window);
}

void SdlRenderer::LoseFrame() {
    frameInTexture = false;
    if (presenter) presenter->Forget();
    Lose(RenderLoss::Frame);
}

void SdlRenderer::LoseDevice() {
    frame = nullptr;
    for (const auto& [id, texture] : textures) MakeBlankTexture(id, SizeOf(texture.get()));
    frameInTexture = false;
    if (presenter) presenter->Forget();
    Lose(RenderLoss::Textures);
}

Pixels SdlRenderer::ReadPixels() {
    if (!frame) return {};
    const PixelSize size = SizeOf(frame.get());
    Pixels pixels(size.width, size.height);
    SDL_SetRenderTarget(renderer.get(), frameInTexture ? frame.get() : nullptr);
    const SDL_Rect inWindow = ToSdl(PortraitArea(OutputSize()));
    const int result = SDL_RenderReadPixels(renderer.get(), frameInTexture ? nullptr : &inWindow,
                                            SDL_PIXELFORMAT_RGBA32, pixels.data.data(), Pitch(pixels));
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
