#pragma once

#include "engine/render/mesh.h"

namespace Rungs {

class Compositor;
class Material;
struct DrawStyle;

/// Whatever a `CachedMesh` is built from.
class MeshSource {
public:
    /// Fills an empty mesh. Must not change the scene.
    virtual void BuildMesh(Mesh& mesh, const MeshContext& context) = 0;

protected:
    ~MeshSource() = default;
};

/// A mesh that is built again only when it has to be. While an animation scales it, it keeps its pictures; it
/// is rasterised for the new scale once that comes to rest.
class CachedMesh {
public:
    void Invalidate() { stale = true; }

    /// `usualScale` is the pixel scale that the mesh has when nothing scales it. `material` may be null.
    void Draw(Compositor& compositor, MeshSource& source, DrawStyle style, float usualScale,
              const Material* material);

private:
    float ChooseScale(float shown, float usual);

    Mesh mesh;
    bool stale = true;
    int generation = -1;
    float grey = 0;
    float builtScale = 0, lastShownScale = 0, lastUsualScale = 0;
};

}  // namespace Rungs
