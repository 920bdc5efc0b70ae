#pragma once

#include <vector>

#include "base/math/color.h"
#include "base/math/rect.h"
#include "engine/render/atlas_region.h"

namespace Rungs {

class Atlas;

/// The whole of a picture, as fractions from its lower left corner.
inline constexpr Rect kWholePicture{0, 0, 1, 1};

struct MeshVertex {
    Vec3 position{0};
    Rgba color;
    Vec2 uv{0};
};

/// Triangles in an object's local space. Clearing keeps the memory.
struct Mesh {
    /// The indices up to `end`, from where the run before ended, are drawn with one texture.
    struct Run {
        TextureId texture;
        std::size_t end;
    };

    void Clear();
    /// Returns the vertex's index.
    int AddVertex(const MeshVertex& vertex);
    void AddTriangle(int a, int b, int c, TextureId texture = TextureId::None);
    /// Stretches `part` of a picture over `area`. An empty area adds nothing.
    void AddQuad(const Rect& area, const AtlasRegion& picture, Rgba color = {},
                 const Rect& part = kWholePicture);
    /// Adds another mesh, whose texture coordinates are fractions of `picture`.
    void AddMapped(const Mesh& source, const AtlasRegion& picture);

    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    std::vector<Run> runs;
    /// Whether vertices move to whole pixels while the mesh is upright and at rest in size.
    bool snapToPixels = false;
};

/// What the builder of a mesh needs to know.
struct MeshContext {
    Atlas& atlas;
    /// Pixels to one local unit: the scale to rasterise at.
    float pixelScale = 1;
    /// How far pictures are to be desaturated, from 0 to 1.
    float grey = 0;
};

/// Channels are clamped.
Rgba ToRgba(Color color);
/// Moves a colour towards its own brightness, all the way at 1.
Rgba Desaturated(Rgba color, float amount);

}  // namespace Rungs
