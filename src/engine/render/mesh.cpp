/*
 * Builds up triangle lists in which neighbouring triangles of one texture share a run, and
 * converts colours to bytes. Quads and mapped meshes go through AddVertex and AddTriangle, which
 * keep indices and runs in step.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace Rungs {

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    snapToPixels = false;
}

int Mesh::AddVertex(const MeshVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c, TextureId texture) {
    indices.insert(indices.end(), {a, b, c});
    // Only the last run is extended: textures A, A, B, A give three runs, ending at 6, 9 and 12.
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, 0});
    runs.back().end = indices.size();
}

void Mesh::AddQuad(const Rect& area, const AtlasRegion& picture, Rgba color, const Rect& part) {
    if (area.IsEmpty()) return;
    const int first = static_cast<int>(vertices.size());
    // Goes round from the lower left corner, so the two triangles below share the diagonal from
    // first to third and turn the same way.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        AddVertex({Vec3(area.Min() + area.Size() * corner, 0), color,
                   picture.At(part.Min() + part.Size() * corner)});
    }
    AddTriangle(first, first + 1, first + 2, picture.texture);
    AddTriangle(first, first + 2, first + 3, picture.texture);
}

// The source's own runs are ignored, as all its triangles take the texture of `picture`. It must
// not be this mesh, whose vectors grow during the loops.
void Mesh::AddMapped(const Mesh& source, const AtlasRegion& picture) {
    const int first = static_cast<int>(vertices.size());
    for (const MeshVertex& vertex : source.vertices)
        AddVertex({vertex.position, vertex.color, picture.At(vertex.uv)});
    for (std::size_t i = 0; i < source.indices.size(); i += 3) {
        AddTriangle(first + source.indices[i], first + source.indices[i + 1], first + source.indices[i + 2],
                    picture.texture);
    }
}

Rgba ToRgba(Color color) {
    const auto byte = [](float channel) {
        // Adding 0.5 rounds to the nearest step: 0.5 becomes 128. NaN fails the comparison and
        // gives 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Rgba Desaturated(Rgba color, float amount) {
    // The weights add up to 1, so greys keep their value; pure red at full amount becomes 76 in
    // all three channels.
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const auto mix = [&](float channel) {
        return static_cast<std::uint8_t>(std::lround(channel + (brightness - channel) * amount));
    };
    return {mix(color.r), mix(color.g), mix(color.b), color.a};
}

}  // namespace Rungs
