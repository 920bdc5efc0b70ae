/*
 * Records textures and frames as plain data and plays them through the SDL renderer only when it
 * must. BeginFrame, DrawTriangles and Present fill one frame and move it to `unseen`, where older
 * frames that it covers are dropped. ReadPixels, a lost device or too long a list calls Rasterise,
 * which replays what is left in order and uploads the texture updates that its draws need. Used
 * frames go to `spare` and come back as the next one to build.
 */
#include "platform/headless/headless_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "platform/sdl/sdl_renderer.h"

namespace Rungs {
namespace {

/// Frames that each drew only a part of the screen, none within another, kept before they are rasterised.
constexpr std::size_t kMostUnseen = 32;

}  // namespace

// Fields are destroyed from the last to the first, so the renderer goes before its window, and the
// window before SDL's video.
struct HeadlessRenderer::Rasteriser {
    SdlVideo video;
    SdlHandle<SDL_Window> window = Own(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN), "Cannot draw");
    SdlRenderer renderer{*window};
    // Held weakly, so that this list does not keep a destroyed texture alive; an expired entry
    // tells Rasterise which copy to free.
    std::unordered_map<TextureId, std::weak_ptr<Texture>> uploaded;
};

HeadlessRenderer::HeadlessRenderer() = default;
HeadlessRenderer::~HeadlessRenderer() = default;

TextureId HeadlessRenderer::CreateTexture(PixelSize size) {
    CheckTextureSize(size);
    const TextureId id{++lastTextureId};
    textures[id] = std::make_shared<Texture>(Texture{size});
    return id;
}

void HeadlessRenderer::UpdateTexture(TextureId texture, int x, int y, const Pixels& pixels) {
    Texture& target = *textures.at(texture);
    CheckUpdate(target.size, {x, y, pixels.width, pixels.height});
    // Updates wholly under the new one would be painted over. A 10 by 10 update at (0, 0) drops an
    // older 4 by 4 at (6, 6), as 6 + 4 <= 10, but keeps one at (7, 6).
    std::erase_if(target.patches, [&](const Patch& old) {
        return old.x >= x && old.y >= y && old.x + old.pixels.width <= x + pixels.width &&
               old.y + old.pixels.height <= y + pixels.height;
    });
    target.patches.push_back({x, y, pixels});
}

void HeadlessRenderer::DestroyTexture(TextureId texture) {
    // Gives up only this owner; draws already recorded still share the texture.
    textures.erase(texture);
}

PixelSize HeadlessRenderer::TextureSize(TextureId texture) const {
    return textures.at(texture)->size;
}

PixelRect HeadlessRenderer::BeginFrame(PixelSize size, Rgba background, PixelRect area) {
    // As on the desktop, a frame of a new size, or the first after a loss, is drawn whole.
    if (std::exchange(lastSize, size) != size) area = {0, 0, size.width, size.height};
    building.size = size;
    building.background = background;
    building.area = area;
    building.draws.clear();
    building.vertices.clear();
    building.indices.clear();
    return area;
}

void HeadlessRenderer::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                     std::span<const int> indices, BlendMode blend) {
    CountDraw(indices);
    // Each draw notes how much of the frame's common vectors is its own. Its indices stay counted
    // from its own first vertex.
    building.draws.push_back({texture == TextureId::None ? nullptr : textures.at(texture), blend,
                              vertices.size(), indices.size()});
    building.vertices.insert(building.vertices.end(), vertices.data(), vertices.data() + vertices.size());
    building.indices.insert(building.indices.end(), indices.data(), indices.data() + indices.size());
}

void HeadlessRenderer::Present() {
    ++counters.presents;
    // A frame repaints the whole of its area, so what came before within that area is drawn over.
    const PixelRect area = building.area;
    const auto within = [&](const Frame& frame) {
        return frame.area.x >= area.x && frame.area.y >= area.y &&
               frame.area.x + frame.area.width <= area.x + area.width &&
               frame.area.y + frame.area.height <= area.y + area.height;
    };
    // Frames that are not covered keep their order at the front, and the covered ones move to the
    // back to be recycled. A frame drawn whole covers all older ones that are no larger, and so
    // ends up alone in the list.
    const auto covered = std::ranges::stable_partition(unseen, std::not_fn(within)).begin();
    std::move(covered, unseen.end(), std::back_inserter(spare));
    unseen.erase(covered, unseen.end());
    if (unseen.size() >= kMostUnseen) Rasterise();
    unseen.push_back(std::move(building));
    // Frames keep their vectors, so that drawing one allocates nothing once the game has run a while.
    building = spare.empty() ? Frame{} : std::move(spare.back());
    if (!spare.empty()) spare.pop_back();
}

void HeadlessRenderer::LoseDevice() {
    // What was presented before was shown with what the textures held then.
    if (!unseen.empty()) Rasterise();
    // Updates not yet uploaded are lost too, or they would reappear after the loss.
    for (auto& [id, texture] : textures) texture->patches.clear();
    if (rasteriser) rasteriser->renderer.LoseDevice();
    // Makes the next BeginFrame widen its area to the whole frame.
    lastSize = {};
    Lose(RenderLoss::Textures);
}

void HeadlessRenderer::Forget() {
    for (Frame& frame : unseen) spare.push_back(std::move(frame));
    unseen.clear();
}

TextureId HeadlessRenderer::Upload(const std::shared_ptr<Texture>& texture) {
    if (!texture) return TextureId::None;
    if (texture->rasterised == TextureId::None) {
        texture->rasterised = rasteriser->renderer.CreateTexture(texture->size);
        rasteriser->uploaded[texture->rasterised] = texture;
    }
    for (const Patch& patch : texture->patches)
        rasteriser->renderer.UpdateTexture(texture->rasterised, patch.x, patch.y, patch.pixels);
    texture->patches.clear();
    return texture->rasterised;
}

Pixels HeadlessRenderer::ReadPixels() {
    if (counters.presents == 0) return {};
    Rasterise();
    return rasteriser->renderer.ReadPixels();
}

void HeadlessRenderer::Rasterise() {
    if (!rasteriser) {
        // The hints must be set before the Rasteriser is made, as that opens a window. The
        // override outranks a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        rasteriser = std::make_unique<Rasteriser>();
    }
    Renderer& renderer = rasteriser->renderer;
    std::erase_if(rasteriser->uploaded, [&](const auto& entry) {
        if (entry.second.expired()) renderer.DestroyTexture(entry.first);
        return entry.second.expired();
    });

    for (const Frame& frame : unseen) {
        renderer.BeginFrame(frame.size, frame.background, frame.area);
        std::span<const Vertex> vertices = frame.vertices;
        std::span<const int> indices = frame.indices;
        for (const Draw& draw : frame.draws) {
            renderer.DrawTriangles(Upload(draw.texture), vertices.first(draw.vertexCount),
                                   indices.first(draw.indexCount), draw.blend);
            // After a draw of 4 vertices, the next draw's begin at the fifth.
            vertices = vertices.subspan(draw.vertexCount);
            indices = indices.subspan(draw.indexCount);
        }
        renderer.Present();
    }
    Forget();
}

}  // namespace Rungs
