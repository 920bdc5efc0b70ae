/*
 * Runs once in each draw phase: it decides whether a frame is needed, sorts the drawables, lets
 * each add its meshes to the batcher, and presents the result. The atlas is tidied last, because
 * that needs the textures the batcher has just used. Drawables are held as plain pointers, so each
 * must be removed before it is destroyed.
 */
#include "engine/render/compositor.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/renderer.h"

namespace Rungs {

Compositor::Compositor()
    : atlas(Engine::Current().GetPlatform().GetRenderer()),
      batcher(Engine::Current().GetPlatform().GetRenderer()) {
    Engine::Current().On(Phase::Draw).Add({this, &Compositor::DrawFrame});
}

void Compositor::Add(Drawable& drawable) {
    drawables.push_back(&drawable);
    RequestRedraw();
}

void Compositor::Remove(Drawable& drawable) {
    std::erase(drawables, &drawable);
    RequestRedraw();
}

std::span<Drawable* const> Compositor::BackToFront() {
    keys.clear();
    for (const Drawable* drawable : drawables) {
        const Ref<Camera> camera = drawable->RenderCamera();
        const float distance = camera ? camera->WorldToScreenPoint(drawable->GetTransform().Position()).z : 0;
        // The last element is the drawable's index, read before the key is added; it breaks ties
        // by order of adding and leads back to the pointer after sorting. NaN is replaced because
        // it would leave the sort without a valid order. Distance is negated so that 10 ahead
        // sorts before 5.
        keys.emplace_back(camera ? camera->Depth() : INFINITY, drawable->GetSortingLayer(),
                          drawable->SortingOrder(), std::isnan(distance) ? 0 : -distance, keys.size());
    }
    std::ranges::sort(keys);
    sorted.clear();
    for (const SortKey& key : keys) sorted.push_back(drawables[std::get<std::size_t>(key)]);
    return sorted;
}

void Compositor::DrawFrame() {
    Engine& engine = Engine::Current();
    const PixelSize size = engine.GetPlatform().GetDisplay().ScreenSize();
    const bool resized = std::exchange(screen, size) != size;
    const RenderLoss loss = engine.GetPlatform().GetRenderer().TakeLoss();
    // The request is taken before anything is drawn, so one made while drawing, as by a mesh
    // waiting for its scale to settle, stands for the next frame. Size and loss are taken above,
    // outside this condition, so that neither is left over for a later frame.
    if (!engine.TakeRedrawRequest() && !resized && loss == RenderLoss::None) return;
    if (loss != RenderLoss::None) batcher.ForgetShown();
    // Whatever holds a picture of the atlas finds it gone, by its generation, and adds it again.
    if (resized || loss == RenderLoss::Textures) atlas.Reset(screen);

    const Ref<Camera> camera = Camera::Main();
    batcher.Begin(screen, camera ? camera->Background() : Color{0, 0, 0, 1});
    for (Drawable* drawable : BackToFront()) {
        // A drawable that throws is logged by its path and the rest are still drawn.
        try {
            drawable->Draw(*this);
        } catch (...) {
            Log::CurrentException(drawable->Object().Path());
        }
    }
    batcher.Present();
    if (atlas.Tidy(batcher.TexturesDrawn())) RequestRedraw();
}

}  // namespace Rungs
