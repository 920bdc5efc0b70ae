#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace Rungs {

/// How one mesh is put on the screen.
struct DrawStyle {
    Mat4 toScreen{1};
    /// In screen pixels from the bottom left.
    Rect clip;
    /// Multiplies the vertices' colours.
    Color tint;
    /// How far the vertices' colours are desaturated.
    float grey = 0;
    BlendMode blend = BlendMode::Alpha;
    /// False while the mesh is shown at another scale than it was built for.
    bool maySnap = true;
};

/// Draws a frame's meshes in order, in one draw call for as long as texture and blend mode stay the same.
/// Clipping cuts the triangles themselves, so it never ends a batch.
class Batcher {
public:
    explicit Batcher(Renderer& renderer) : renderer(renderer) {}

    void Begin(PixelSize screen, Color background);
    void Draw(const Mesh& mesh, const DrawStyle& style);
    void Present();

    /// Of the frame begun last, one for each draw call.
    std::span<const TextureId> TexturesDrawn() const { return texturesDrawn; }

private:
    /// Fills `projected`; false if part of the mesh is behind the camera.
    bool ProjectMesh(const Mesh& mesh, const DrawStyle& style);
    void DrawWhole(std::span<const int> triangles);
    void DrawCut(std::span<const int> triangles, const Rect& clip);
    void Emit(const MeshVertex& vertex);
    void Flush();

    Renderer& renderer;
    float screenHeight = 0;
    TextureId texture = TextureId::None;
    BlendMode blend = BlendMode::Alpha;
    std::vector<MeshVertex> projected;
    Rect projectedBounds;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<TextureId> texturesDrawn;
};

}  // namespace Rungs
