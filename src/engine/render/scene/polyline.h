#pragma once

#include <span>
#include <vector>

#include "engine/render/scene/scene_graphic.h"

namespace Rungs {

/// A ribbon through points in its object's local space, flat in x and y. Width and colour run evenly from one
/// end to the other, and its material's main texture is stretched along it.
class Polyline final : public SceneGraphic {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// New points lie at the origin.
    void SetPositionCount(int count);
    /// These two throw `IndexError`.
    Vec3 GetPosition(int index) const { return positions[Checked(index)]; }
    void SetPosition(int index, Vec3 position);
    /// These two leave the count as it is, and copy as many points as both sides have.
    void SetPositions(std::span<const Vec3> source);
    int GetPositions(std::span<Vec3> target) const;

    /// In local space. Texture coordinates are fractions: x along the line, y across it.
    Mesh BakeMesh() const;

    void Fields(FieldList& fields) override;

private:
    std::size_t Checked(int index) const;
    void BuildMesh(Mesh& target, const MeshContext& context) override;

    std::vector<Vec3> positions;
    float startWidth = 1, endWidth = 1;
    Color startColor, endColor;
};

/// Adds a baked line to `target`, with `texture` stretched along it, or plain white without one.
void AddBakedLine(Mesh& target, const Mesh& baked, const Ref<Sprite>& texture, const MeshContext& context);

}  // namespace Rungs
