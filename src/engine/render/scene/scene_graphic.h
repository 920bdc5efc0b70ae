#pragma once

#include "engine/render/cached_mesh.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace Rungs {

/// Something drawn in the scene and not on a canvas, from a mesh in its object's local space.
class SceneGraphic : public Drawable, protected MeshSource {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    Ref<Material> GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> value);

    void Draw(Compositor& compositor) final;
    void Fields(FieldList& fields) override;

protected:
    void MarkMeshDirty();

private:
    Color color;
    Ref<Material> material;
    CachedMesh mesh;
};

/// A sprite, centred on its object.
class SceneSprite final : public SceneGraphic {
public:
    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value);

    void Fields(FieldList& fields) override;

private:
    void BuildMesh(Mesh& target, const MeshContext& context) override;

    Ref<Sprite> sprite;
    /// How many of the sprite's own units make one of the world's.
    float density = 100;
};

}  // namespace Rungs
