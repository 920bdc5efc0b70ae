/*
 * Turns a list of points into a ribbon of triangles. BakeMesh drops repeated points, measures the
 * distance along the rest and sets a right and a left vertex at each; AddBakedLine then maps the
 * result onto a texture or plain white. It relies on the vertex order that BakeMesh produces.
 * Setters mark the mesh dirty, and the ribbon is baked again when BuildMesh next runs.
 */
#include "engine/render/scene/polyline.h"

#include <glm/geometric.hpp>

#include "engine/render/atlas.h"
#include "engine/stored/fields.h"

namespace Rungs {
namespace {

/// In half widths. A sharper corner is pinched rather than drawn out into a spike.
constexpr float kLongestMitre = 3;

// The two points must differ in x or y, or there is no direction to normalise. BakeMesh sees to
// that.
Vec2 LeftOf(Vec3 from, Vec3 to) {
    return glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

// Scales the middle direction so that both edges keep their distance from the line. At a right
// angle the mean of the unit normals is 0.707 long, which gives a mitre of 1.414. Where the line
// doubles back the mean vanishes, and the first normal stands in.
Vec2 Mitre(Vec2 before, Vec2 after) {
    const Vec2 mean = (before + after) / 2.0f;
    const float length = glm::length(mean);
    return length < 1e-4f ? before : mean / length * std::min(1 / length, kLongestMitre);
}

}  // namespace

void Polyline::SetPositionCount(int count) {
    positions.resize(std::max(count, 0), Vec3(0));
    MarkMeshDirty();
}

void Polyline::SetPosition(int index, Vec3 position) {
    positions[Checked(index)] = position;
    MarkMeshDirty();
}

void Polyline::SetPositions(std::span<const Vec3> source) {
    // Surplus source points are ignored, and points beyond the end of the source keep their
    // values.
    std::copy_n(source.begin(), std::min(source.size(), positions.size()), positions.begin());
    MarkMeshDirty();
}

int Polyline::GetPositions(std::span<Vec3> target) const {
    const std::size_t count = std::min(target.size(), positions.size());
    std::copy_n(positions.begin(), count, target.begin());
    return static_cast<int>(count);
}

std::size_t Polyline::Checked(int index) const {
    if (index < 0 || index >= PositionCount())
        throw IndexError("The line has no point " + std::to_string(index));
    return index;
}

Mesh Polyline::BakeMesh() const {
    std::vector<Vec3> points;
    std::vector<float> distances;
    for (const Vec3& point : positions) {
        // Measured from the last point kept, without z, as the ribbon is flat. Points that differ
        // in z alone therefore count as repeats.
        const float step = points.empty() ? 0 : glm::length(Vec2(point - points.back()));
        if (!points.empty() && step < 1e-6f) continue;
        distances.push_back(points.empty() ? 0 : distances.back() + step);
        points.push_back(point);
    }

    Mesh baked;
    // From here on the total length is above zero, so the division by it below is sound.
    if (points.size() < 2) return baked;
    const auto normalOf = [&](std::size_t segment) { return LeftOf(points[segment], points[segment + 1]); };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float along = distances[i] / distances.back();
        // The first and last points have one segment each. It is used on both sides, which cuts
        // the ends off square at their exact width.
        const Vec2 mitre = Mitre(normalOf(i > 0 ? i - 1 : 0), normalOf(std::min(i, points.size() - 2)));
        const Vec3 offset(mitre * (startWidth + (endWidth - startWidth) * along) / 2.0f, 0);
        const Rgba shade = ToRgba(Lerp(startColor, endColor, along));
        const int right = baked.AddVertex({points[i] - offset, shade, {along, 0}});
        const int left = baked.AddVertex({points[i] + offset, shade, {along, 1}});
        // Each point adds two vertices, right before left, so minus 2 reaches the same side of the
        // previous point.
        if (i == 0) continue;
        baked.AddTriangle(right - 2, right, left);
        baked.AddTriangle(right - 2, left, left - 2);
    }
    return baked;
}

void Polyline::BuildMesh(Mesh& target, const MeshContext& context) {
    AddBakedLine(target, BakeMesh(), GetMaterial() ? GetMaterial()->MainTexture() : nullptr, context);
}

void Polyline::Fields(FieldList& fields) {
    SceneGraphic::Fields(fields);
    fields("positions", positions);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("startColor", startColor);
    fields("endColor", endColor);
}

void AddBakedLine(Mesh& target, const Mesh& baked, const Ref<Sprite>& texture, const MeshContext& context) {
    if (baked.vertices.empty()) return;
    if (!texture) return target.AddMapped(baked, context.atlas.White());
    // The first two and the last two vertices are the ends of the ribbon. The wider end sets the
    // raster's height and the texture's proportions its width: 400 by 100 on a width of 2 asks for
    // 8 by 2.
    const float width = glm::distance(baked.vertices[0].position, baked.vertices[1].position);
    const float endWidth =
        glm::distance(baked.vertices.rbegin()[0].position, baked.vertices.rbegin()[1].position);
    const Vec2 size = texture->Size() * (std::max(width, endWidth) / texture->Size().y);
    if (const AtlasRegion* picture = texture->Rasterise(context, size)) target.AddMapped(baked, *picture);
}

}  // namespace Rungs
