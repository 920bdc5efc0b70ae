/*
 * Turns meshes into screen triangles, and repaints only the part of the screen that differs from
 * the frame last shown. `Begin` starts the `building` frame, each `Draw` projects and clips a mesh
 * and adds it as one piece, and `Present` compares the pieces with those in `shown`. If something
 * visible changed, the pieces touching the changed area go to the renderer in batches and the two
 * frames swap. Otherwise the new frame is discarded and `shown` stays as the reference.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <cmath>

#include "engine/render/cut_triangle.h"
#include "engine/render/projection.h"

namespace Rungs {
namespace {

/// How many pieces of the frame on screen may go before one is matched with the same mesh again.
constexpr std::size_t kLookAhead = 64;
/// The least change of place that the player sees, in pixels.
constexpr float kVisibleShift = 0.5f;

Rgba Tinted(Rgba color, Rgba tint) {
    // Adding 127 rounds to nearest, and a tint of 255 leaves the channel exactly as it was.
    const auto scale = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), scale(color.a, tint.a)};
}

// Each screen axis may depend only on its own mesh axis, and both scales must agree within a
// thousandth of w. Absolute values let mirrored meshes pass.
bool IsUpright(const Mat4& toScreen) {
    const float slack = 1e-5f * toScreen[3].w;
    return std::abs(toScreen[0].y) < slack && std::abs(toScreen[1].x) < slack &&
           std::abs(std::abs(toScreen[0].x) - std::abs(toScreen[1].y)) < 100 * slack;
}

/// Edges often fall on exact halves, where float error would round the two sides of a quad apart.
float Snapped(float pixels) {
    // 10.4999 and 10.5 both become 10, while 10.51 becomes 11: the switch lies a little above the
    // half, clear of float error.
    return std::floor(pixels + 0.4937f);
}

bool Same(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.color == b.color && a.u == b.u && a.v == b.v;
}

Rect Union(const Rect& a, const Rect& b) {
    // Skipping empty rectangles lets a union start from a default one without being stretched to
    // the origin.
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

/// The whole pixels that `area` touches, with one more all round for filtering, within the screen.
PixelRect PixelsCovering(const Rect& area, PixelSize screen) {
    // An area from x 10.2 to 12.6 gives left 9 and right 14. An area wholly off screen ends with a
    // width or height of 0, not a negative one.
    const int left = std::max(0, static_cast<int>(std::floor(area.x)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(area.y)) - 1);
    const int right = std::min(screen.width, static_cast<int>(std::ceil(area.Max().x)) + 1);
    const int bottom = std::min(screen.height, static_cast<int>(std::ceil(area.Max().y)) + 1);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

void Batcher::Frame::Clear() {
    pieces.clear();
    runs.clear();
    vertices.clear();
    indices.clear();
}

void Batcher::Begin(PixelSize screen, Color background) {
    building.Clear();
    building.size = screen;
    building.background = ToRgba(background);
}

// A mesh wholly inside the clip is copied with its own indices; one that crosses the edge is cut
// triangle by triangle. Either way the indices count from the piece's first vertex, so `Compare`
// can match pieces that sit at different places in their frames, and `Submit` can shift them to
// any batch.
void Batcher::Draw(const Mesh& mesh, const DrawStyle& style) {
    if (mesh.indices.empty() || !ProjectMesh(mesh, style)) return;
    if (projectedBounds.Intersection(style.clip).IsEmpty()) return;
    const bool whole = projectedBounds.x >= style.clip.x && projectedBounds.y >= style.clip.y &&
                       projectedBounds.Max().x <= style.clip.Max().x &&
                       projectedBounds.Max().y <= style.clip.Max().y;

    // These marks show where the piece begins, and let `EndPiece` take back what was added.
    const std::size_t firstVertex = building.vertices.size(), firstIndex = building.indices.size(),
                      firstRun = building.runs.size();
    if (whole) {
        for (const MeshVertex& vertex : projected) Emit(vertex);
    }
    std::size_t start = 0;
    for (const Mesh::Run& run : mesh.runs) {
        // A run stores only its end; it starts where the one before it ended.
        const auto triangles = std::span(mesh.indices).subspan(start, run.end - start);
        start = run.end;
        if (whole) {
            building.indices.insert(building.indices.end(), triangles.begin(), triangles.end());
        } else {
            CutInto(triangles, style.clip, firstVertex);
        }
        // Runs merge only within the piece. Joining one to the previous piece's last run would
        // break the run ranges that each piece owns.
        const bool sameAsLast = building.runs.size() > firstRun &&
                                building.runs.back().texture == run.texture &&
                                building.runs.back().blend == style.blend;
        if (sameAsLast) {
            building.runs.back().end = building.indices.size();
        } else {
            building.runs.push_back({run.texture, style.blend, building.indices.size()});
        }
    }
    EndPiece(mesh, firstVertex, firstIndex, firstRun);
}

void Batcher::EndPiece(const Mesh& mesh, std::size_t firstVertex, std::size_t firstIndex,
                       std::size_t firstRun) {
    // Bounds can overlap the clip while no triangle does. Nothing is left to draw then, so the
    // leftover vertices and empty runs are removed; every stored piece therefore has indices and
    // at least one run.
    if (building.indices.size() == firstIndex) {
        building.vertices.resize(firstVertex);
        building.runs.resize(firstRun);
        return;
    }
    // Measured again from the stored vertices, because cutting may have shrunk the piece and
    // `Emit` has turned y downwards.
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (std::size_t i = firstVertex; i < building.vertices.size(); ++i) {
        const Vertex& vertex = building.vertices[i];
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        top = std::min(top, vertex.y);
        bottom = std::max(bottom, vertex.y);
    }
    // The mesh pointer is kept as an identity for `Changes` to match on; it is not dereferenced
    // there.
    building.pieces.push_back({&mesh, firstVertex, building.vertices.size(), firstIndex, firstRun,
                               building.runs.size(), Rect{left, top, right - left, bottom - top}});
}

bool Batcher::Present() {
    // Filled before the early return, so the list of textures in use is right even for a frame
    // that is not repainted.
    texturesDrawn.clear();
    for (const Run& run : building.runs) {
        if (std::ranges::find(texturesDrawn, run.texture) == texturesDrawn.end())
            texturesDrawn.push_back(run.texture);
    }
    const std::optional<Rect> changes = Changes();
    const PixelRect area = changes ? PixelsCovering(*changes, building.size) : PixelRect{};
    if (area.width <= 0 || area.height <= 0) {
        building.Clear();
        return false;
    }

    const PixelRect repainted = renderer.BeginFrame(building.size, building.background, area);
    // Draws to the area that the renderer returned, not the one asked for, since that is what has
    // to be filled.
    Submit(Rect(repainted.x, repainted.y, repainted.width, repainted.height));
    renderer.Present();
    areaDrawn = repainted;
    // Swapping makes the new frame the reference and hands the old one's buffers to the next frame
    // for reuse.
    std::swap(shown, building);
    building.Clear();
    return true;
}

// Matches the two frames' pieces in drawing order by mesh. If A, B, C were shown and A, C are new,
// C skips over B, and B's old bounds are repainted. If A, B were shown and A, D, B are new, D
// finds no match and adds its own bounds, while `next` stays at B for the following piece.
std::optional<Rect> Batcher::Changes() const {
    const Rect screen(0, 0, static_cast<float>(building.size.width),
                      static_cast<float>(building.size.height));
    if (drawWhole || shown.size != building.size || shown.background != building.background) return screen;

    Rect area;
    bool visible = false;
    const auto add = [&](const Rect& bounds) {
        area = Union(area, bounds);
        visible = true;
    };
    std::size_t next = 0;
    for (const Piece& piece : building.pieces) {
        const std::size_t limit = std::min(shown.pieces.size(), next + kLookAhead);
        std::size_t match = next;
        while (match < limit && shown.pieces[match].mesh != piece.mesh) ++match;
        if (match == limit) {
            add(piece.bounds);
            continue;
        }
        for (; next < match; ++next) add(shown.pieces[next].bounds);
        const Piece& old = shown.pieces[next++];
        const Difference difference = Compare(shown, old, piece);
        // Even a change too small to see is drawn along with one that is seen, so that what is on screen is
        // always exactly the frame kept to compare with.
        if (difference != Difference::None) area = Union(area, Union(old.bounds, piece.bounds));
        visible |= difference == Difference::Visible;
    }
    // Old pieces left over at the end are gone from the new frame, so the places they covered need
    // repainting.
    for (; next < shown.pieces.size(); ++next) add(shown.pieces[next].bounds);
    if (!visible) return std::nullopt;
    // Changes wholly off screen leave an empty rectangle here, which `Present` treats as nothing
    // to draw.
    return area.Intersection(screen);
}

Batcher::Difference Batcher::Compare(const Frame& oldFrame, const Piece& oldPiece,
                                     const Piece& newPiece) const {
    const std::size_t vertexCount = newPiece.vertexEnd - newPiece.firstVertex;
    const std::size_t runCount = newPiece.runEnd - newPiece.firstRun;
    if (oldPiece.vertexEnd - oldPiece.firstVertex != vertexCount ||
        oldPiece.runEnd - oldPiece.firstRun != runCount)
        return Difference::Visible;
    // Starts without a limit; each texture can only tighten it, so the strictest one governs all
    // vertices of the piece.
    Vec2 slack(INFINITY);
    for (std::size_t i = 0; i < runCount; ++i) {
        const Run& before = oldFrame.runs[oldPiece.firstRun + i];
        const Run& after = building.runs[newPiece.firstRun + i];
        // Run ends count from the start of the frame's index array, so only the lengths of two
        // runs can be compared, not their ends.
        const std::size_t beforeStart =
            oldPiece.firstRun + i == 0 ? 0 : oldFrame.runs[oldPiece.firstRun + i - 1].end;
        const std::size_t afterStart =
            newPiece.firstRun + i == 0 ? 0 : building.runs[newPiece.firstRun + i - 1].end;
        if (before.texture != after.texture || before.blend != after.blend ||
            before.end - beforeStart != after.end - afterStart)
            return Difference::Visible;
        slack = glm::min(slack, TexelSlack(after.texture));
    }
    // There is a last run to read, as `EndPiece` keeps no piece without one. All run lengths have
    // matched by now, so the old piece has just as many indices.
    const std::size_t indexCount = building.runs[newPiece.runEnd - 1].end - newPiece.firstIndex;
    if (!std::equal(building.indices.begin() + static_cast<std::ptrdiff_t>(newPiece.firstIndex),
                    building.indices.begin() + static_cast<std::ptrdiff_t>(newPiece.firstIndex + indexCount),
                    oldFrame.indices.begin() + static_cast<std::ptrdiff_t>(oldPiece.firstIndex)))
        return Difference::Visible;

    Difference difference = Difference::None;
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const Vertex& before = oldFrame.vertices[oldPiece.firstVertex + i];
        const Vertex& after = building.vertices[newPiece.firstVertex + i];
        if (Same(before, after)) continue;
        if (before.color != after.color || std::abs(before.x - after.x) >= kVisibleShift ||
            std::abs(before.y - after.y) >= kVisibleShift || std::abs(before.u - after.u) >= slack.x ||
            std::abs(before.v - after.v) >= slack.y)
            return Difference::Visible;
        // Small shifts cannot creep by unseen: an unpainted frame does not replace `shown`. A
        // vertex that moves 0.3 pixels is hidden, and after another 0.3 it is 0.6 from the shown
        // place and visible.
        difference = Difference::Hidden;
    }
    return difference;
}

Vec2 Batcher::TexelSlack(TextureId texture) const {
    // Without a texture the coordinates pick no texels, so they set no limit.
    if (texture == TextureId::None) return Vec2(INFINITY);
    // Pictures are rasterised at about the size they are shown at, so a texel is about a pixel.
    const PixelSize size = renderer.TextureSize(texture);
    return {kVisibleShift / static_cast<float>(size.width), kVisibleShift / static_cast<float>(size.height)};
}

// Joins neighbouring pieces into one draw call for as long as texture and blend mode stay the
// same. Pieces keep their order, because later ones are drawn over earlier ones.
void Batcher::Submit(const Rect& area) {
    TextureId texture = TextureId::None;
    BlendMode blend = BlendMode::Alpha;
    for (const Piece& piece : building.pieces) {
        if (piece.bounds.Intersection(area).IsEmpty()) continue;
        // -1 means that the piece's vertices are not in the current batch. A flush empties the
        // batch, so a piece with runs on two textures has its vertices copied once for each.
        int base = -1;
        std::size_t start = piece.firstIndex;
        for (std::size_t r = piece.firstRun; r < piece.runEnd; ++r) {
            const Run& run = building.runs[r];
            if (run.texture != texture || run.blend != blend) {
                Flush(texture, blend);
                texture = run.texture;
                blend = run.blend;
                base = -1;
            }
            if (base < 0) {
                base = static_cast<int>(vertices.size());
                vertices.insert(vertices.end(),
                                building.vertices.begin() + static_cast<std::ptrdiff_t>(piece.firstVertex),
                                building.vertices.begin() + static_cast<std::ptrdiff_t>(piece.vertexEnd));
            }
            // Index 2 of a piece whose vertices begin at 40 in the batch becomes 42.
            for (std::size_t i = start; i < run.end; ++i) indices.push_back(building.indices[i] + base);
            start = run.end;
        }
    }
    // The last batch has no change of texture after it to send it out.
    Flush(texture, blend);
}

void Batcher::Flush(TextureId texture, BlendMode blend) {
    // Empty on the first change of texture, when nothing has been gathered yet.
    if (!indices.empty()) renderer.DrawTriangles(texture, vertices, indices, blend);
    vertices.clear();
    indices.clear();
}

// Fills `projected` and `projectedBounds`, with y still upwards as in the clip rectangle. One
// vertex that cannot be projected rejects the whole mesh, and `Draw` then adds nothing.
bool Batcher::ProjectMesh(const Mesh& mesh, const DrawStyle& style) {
    const bool snap = mesh.snapToPixels && style.maySnap && IsUpright(style.toScreen);
    const Rgba tint = ToRgba(style.tint);
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    projected.clear();
    for (const MeshVertex& vertex : mesh.vertices) {
        const std::optional<Vec2> pixel = Project(style.toScreen, vertex.position);
        // The sum is finite only if both coordinates are, barring overflow, so one test catches
        // infinity and NaN in either.
        if (!pixel || !std::isfinite(pixel->x + pixel->y)) return false;
        const float x = snap ? Snapped(pixel->x) : pixel->x, y = snap ? Snapped(pixel->y) : pixel->y;
        const Rgba color = Tinted(vertex.color, tint);
        projected.push_back({{x, y, 0}, style.grey > 0 ? Desaturated(color, style.grey) : color, vertex.uv});
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    projectedBounds = {left, bottom, right - left, top - bottom};
    return true;
}

// Cuts each triangle against the clip and stores what is left as a fan round its first corner.
// Four corners 0 to 3 give triangles 0, 1, 2 and 0, 2, 3; fewer than three give none. Corners are
// stored anew for each triangle, not shared as in the mesh.
void Batcher::CutInto(std::span<const int> triangles, const Rect& clip, std::size_t firstVertex) {
    const auto counted = [&] { return static_cast<int>(building.vertices.size() - firstVertex); };
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        CutTriangle triangle(projected[triangles[i]], projected[triangles[i + 1]],
                             projected[triangles[i + 2]]);
        triangle.KeepInside(clip);
        const int first = counted();
        for (const MeshVertex& corner : triangle.Corners()) {
            const int last = counted();
            Emit(corner);
            if (last >= first + 2) building.indices.insert(building.indices.end(), {first, last - 1, last});
        }
    }
}

// Turns y downwards for the renderer: on a screen 800 high, 790 becomes 10. `Begin` must have set
// the size by then.
void Batcher::Emit(const MeshVertex& vertex) {
    building.vertices.push_back({vertex.position.x,
                                 static_cast<float>(building.size.height) - vertex.position.y, vertex.color,
                                 vertex.uv.x, vertex.uv.y});
}

}  // namespace Rungs
