/*
 * Holds what a drawn object looks like and asks for a redraw when that changes. Colour and tint
 * are factors applied in `Draw`, so the cached mesh is invalidated only for changes that alter the
 * mesh itself.
 */
#include "engine/ui/graphic.h"

#include "engine/core/engine.h"
#include "engine/render/batcher.h"
#include "engine/stored/fields.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/placed.h"

namespace Rungs {

void Graphic::SetColor(Color value) {
    const Color before = std::exchange(color, value);
    // Alpha is left out of the comparison, so fading does not rebuild a baked mesh.
    if (BakesColor() && before.WithAlpha(1) != value.WithAlpha(1)) mesh.Invalidate();
    if (before != value && IsActiveAndEnabled()) RequestRedraw();
}

void Graphic::SetTint(Color value) {
    if (std::exchange(tint, value) != value && IsActiveAndEnabled()) RequestRedraw();
}

void Graphic::SetMaterial(Ref<Material> value) {
    material = std::move(value);
    MarkMeshDirty();
}

void Graphic::MarkMeshDirty() {
    mesh.Invalidate();
    if (IsActiveAndEnabled()) RequestRedraw();
}

void Graphic::MarkContentDirty() {
    MarkMeshDirty();
    if (IsActiveAndEnabled()) MarkLayoutDirty(GetRect());
}

void Graphic::Draw(Compositor& compositor, const Placed& placed, float usualScale) {
    // A baked colour is already in the mesh; only its alpha joins in here, or it would count
    // twice.
    Color factor = (BakesColor() ? Color().WithAlpha(color.a) : color) * tint;
    factor.a *= placed.alpha;
    if (factor.a <= 0) return;
    // A changed rectangle is noticed here, when drawing.
    if (std::exchange(meshArea, placed.area) != placed.area) mesh.Invalidate();
    try {
        mesh.Draw(compositor, *this, {placed.toScreen, placed.clip, factor}, usualScale, GetMaterial().Get());
    } catch (...) {
        // One graphic's failure is logged and does not end the canvas's drawing.
        Log::CurrentException(Object().Path());
    }
}

void Graphic::OnEnable() {
    GetRect().roles.graphic = this;
    MarkLayoutDirty(GetRect());
    RequestRedraw();
}

void Graphic::OnDisable() {
    // Another graphic may have taken the place since.
    if (GetRect().roles.graphic == this) GetRect().roles.graphic = nullptr;
    MarkLayoutDirty(GetRect());
    RequestRedraw();
}

void Graphic::Fields(FieldList& fields) {
    fields("color", color);
    fields("material", material);
    fields("takesPointer", takesPointer);
}

}  // namespace Rungs
