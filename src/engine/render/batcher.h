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

/// Gathers a frame's meshes and puts on the screen only what changed visibly since the frame shown: a frame
/// in which no edge moved by half a pixel and no colour by a step is not drawn at all, and one that is drawn
/// is drawn only within the rectangle that holds the changes. Draw calls last for as long as texture and
/// blend mode stay the same; clipping cuts the triangles themselves, so it never ends a batch.
class Batcher {
public:
    explicit Batcher(Renderer& renderer) : renderer(renderer) {}

    void Begin(PixelSize screen, Color background);
    void Draw(const Mesh& mesh, const DrawStyle& style);
    /// Draws and presents what changed since the frame on screen, with whatever else lies in the area that
    /// the renderer repaints. False if nothing visible changed.
    bool Present();
    /// Draws the next frame whole, as if the screen showed nothing.
    void ForgetShown() { shown.size = {}; }
    /// Whole frames, presented whenever something is drawn, however little it changed. Off at first.
    void SetDrawWhole(bool value) { drawWhole = value; }

    /// Of the frame begun last, each once.
    std::span<const TextureId> TexturesDrawn() const { return texturesDrawn; }
    /// Of the frame presented last, in pixels from the top left: what the renderer repainted, which holds
    /// what changed and may be more.
    PixelRect AreaDrawn() const { return areaDrawn; }

private:
    struct Run {
        TextureId texture;
        BlendMode blend;
        /// The indices of the frame up to here, from where the run before ended.
        std::size_t end;
    };

    /// What one mesh put into the frame. Its indices count from its first vertex.
    struct Piece {
        const Mesh* mesh;
        std::size_t firstVertex, vertexEnd, firstIndex, firstRun, runEnd;
        /// Of its vertices, in pixels from the top left.
        Rect bounds;
    };

    struct Frame {
        PixelSize size;
        Rgba background;
        std::vector<Piece> pieces;
        std::vector<Run> runs;
        std::vector<Vertex> vertices;
        std::vector<int> indices;

        void Clear();
    };

    /// What sets two versions of a piece apart.
    enum class Difference { None, Hidden, Visible };

    /// Fills `projected`; false if part of the mesh is behind the camera.
    bool ProjectMesh(const Mesh& mesh, const DrawStyle& style);
    void CutInto(std::span<const int> triangles, const Rect& clip, std::size_t firstVertex);
    void Emit(const MeshVertex& vertex);
    void EndPiece(const Mesh& mesh, std::size_t firstVertex, std::size_t firstIndex, std::size_t firstRun);

    /// The area to draw again for the player to see `building`; nullopt if they would see no change.
    std::optional<Rect> Changes() const;
    Difference Compare(const Frame& oldFrame, const Piece& oldPiece, const Piece& newPiece) const;
    /// How far a texture coordinate may move without moving the picture by half a pixel.
    Vec2 TexelSlack(TextureId texture) const;
    void Submit(const Rect& area);
    void Flush(TextureId texture, BlendMode blend);

    Renderer& renderer;
    bool drawWhole = false;
    Frame building, shown;
    std::vector<MeshVertex> projected;
    Rect projectedBounds;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<TextureId> texturesDrawn;
    PixelRect areaDrawn;
};

}  // namespace Rungs
