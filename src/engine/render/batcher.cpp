#include "engine/render/batcher.h"

#include <cmath>

#include "engine/render/cut_triangle.h"
#include "engine/render/projection.h"

namespace Rungs {
namespace {

Rgba Tinted(Rgba color, Rgba tint) {
    const auto scale = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), scale(color.a, tint.a)};
}

bool IsUpright(const Mat4& toScreen) {
    const float slack = 1e-5f * toScreen[3].w;
    return std::abs(toScreen[0].y) < slack && std::abs(toScreen[1].x) < slack &&
           std::abs(std::abs(toScreen[0].x) - std::abs(toScreen[1].y)) < 100 * slack;
}

/// Edges often fall on exact halves, where float error would round the two sides of a quad apart.
float Snapped(float pixels) {
    return std::floor(pixels + 0.4937f);
}

}  // namespace

void Batcher::Begin(PixelSize screen, Color background) {
    renderer.BeginFrame(screen, ToRgba(background));
    screenHeight = static_cast<float>(screen.height);
    texturesDrawn.clear();
}

void Batcher::Draw(const Mesh& mesh, const DrawStyle& style) {
    if (mesh.indices.empty() || !ProjectMesh(mesh, style)) return;
    if (projectedBounds.Intersection(style.clip).IsEmpty()) return;
    const bool whole = projectedBounds.x >= style.clip.x && projectedBounds.y >= style.clip.y &&
                       projectedBounds.Max().x <= style.clip.Max().x &&
                       projectedBounds.Max().y <= style.clip.Max().y;

    std::size_t start = 0;
    for (const Mesh::Run& run : mesh.runs) {
        if (run.texture != texture || style.blend != blend) Flush();
        texture = run.texture;
        blend = style.blend;
        const auto triangles = std::span(mesh.indices).subspan(start, run.end - start);
        if (whole) {
            DrawWhole(triangles);
        } else {
            DrawCut(triangles, style.clip);
        }
        start = run.end;
    }
}

void Batcher::Present() {
    Flush();
    renderer.Present();
}

bool Batcher::ProjectMesh(const Mesh& mesh, const DrawStyle& style) {
    const bool snap = mesh.snapToPixels && style.maySnap && IsUpright(style.toScreen);
    const Rgba tint = ToRgba(style.tint);
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    projected.clear();
    for (const MeshVertex& vertex : mesh.vertices) {
        const std::optional<Vec2> pixel = Project(style.toScreen, vertex.position);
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

void Batcher::DrawWhole(std::span<const int> triangles) {
    const auto [lowest, highest] = std::ranges::minmax(triangles);
    const int shift = static_cast<int>(vertices.size()) - lowest;
    for (int i = lowest; i <= highest; ++i) Emit(projected[i]);
    for (const int index : triangles) indices.push_back(index + shift);
}

void Batcher::DrawCut(std::span<const int> triangles, const Rect& clip) {
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        CutTriangle triangle(projected[triangles[i]], projected[triangles[i + 1]],
                             projected[triangles[i + 2]]);
        triangle.KeepInside(clip);
        const int first = static_cast<int>(vertices.size());
        for (const MeshVertex& corner : triangle.Corners()) {
            const int last = static_cast<int>(vertices.size());
            Emit(corner);
            if (last >= first + 2) indices.insert(indices.end(), {first, last - 1, last});
        }
    }
}

void Batcher::Emit(const MeshVertex& vertex) {
    vertices.push_back(
        {vertex.position.x, screenHeight - vertex.position.y, vertex.color, vertex.uv.x, vertex.uv.y});
}

void Batcher::Flush() {
    if (!indices.empty()) {
        renderer.DrawTriangles(texture, vertices, indices, blend);
        texturesDrawn.push_back(texture);
    }
    vertices.clear();
    indices.clear();
}

}  // namespace Rungs
