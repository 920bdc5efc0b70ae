/*
 * Holds what scene drawables share: a colour, a material and a cached mesh that subclasses fill
 * through BuildMesh. Draw places the mesh with the object's transform and the camera. Changes to
 * the geometry must go through MarkMeshDirty, or the cached mesh stays in use.
 */
#include "engine/render/scene/scene_graphic.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/compositor.h"
#include "engine/render/projection.h"
#include "engine/stored/fields.h"

namespace Rungs {

void SceneGraphic::SetColor(Color value) {
    // The colour is handed over at each draw, so the mesh need not be rebuilt.
    if (std::exchange(color, value) != value) RequestRedraw();
}

void SceneGraphic::SetMaterial(Ref<Material> value) {
    material = std::move(value);
    MarkMeshDirty();
}

void SceneGraphic::MarkMeshDirty() {
    mesh.Invalidate();
    if (IsActiveAndEnabled()) RequestRedraw();
}

void SceneGraphic::Draw(Compositor& compositor) {
    const Mat4 view = WorldToScreen(RenderCamera());
    // Has the object's position but not its rotation or scale, so the pixel scale counts pixels to
    // a world unit there.
    Mat4 unscaled(1);
    unscaled[3] = Vec4(GetTransform().Position(), 1);
    mesh.Draw(compositor, *this, {view * GetTransform().LocalToWorld(), compositor.Screen(), color},
              PixelScale(view * unscaled), material.Get());
}

void SceneGraphic::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("color", color);
    fields("material", material);
}

void SceneSprite::SetSprite(Ref<Sprite> value) {
    sprite = std::move(value);
    MarkMeshDirty();
}

void SceneSprite::BuildMesh(Mesh& target, const MeshContext& context) {
    if (!sprite || density <= 0) return;
    // At a density of 100, a sprite 200 units wide becomes 2 local units wide.
    const Vec2 size = sprite->Size() / density;
    if (const AtlasRegion* picture = sprite->Rasterise(context, size))
        target.AddQuad(Rect::FromCorners(-size / 2.0f, size / 2.0f), *picture);
}

void SceneSprite::Fields(FieldList& fields) {
    SceneGraphic::Fields(fields);
    fields("sprite", sprite);
    fields("density", density);
}

}  // namespace Rungs
