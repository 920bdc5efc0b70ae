#pragma once

#include "engine/render/scene/polyline.h"
#include "engine/ui/graphic.h"

namespace Rungs::Brask::UI {

/// Draws the `Polyline` of its object on the canvas, where it is sorted, faded and clipped like any graphic.
/// Disable the line itself, or it is also drawn in the scene.
class LineMeshUI final : public Graphic {
public:
    Ref<Polyline> LineConfig() const;
    /// The line's, or its own when the line has none.
    Ref<Material> GetMaterial() const override;
    /// Its sprite when "overrideMaterialTexture" is set, else the material's picture; white for want of one.
    Ref<Sprite> MainTexture() const;

    /// Shows what has changed in the line.
    void UpdateConfigChanges() { MarkContentDirty(); }

    int PositionCount() const { return LineConfig()->PositionCount(); }
    void SetPositionCount(int count);
    /// These only pass on to the line; call `UpdateConfigChanges` afterwards.
    Vec3 GetPosition(int index) const { return LineConfig()->GetPosition(index); }
    void SetPosition(int index, Vec3 position) { LineConfig()->SetPosition(index, position); }
    void SetPositions(std::span<const Vec3> positions) { LineConfig()->SetPositions(positions); }
    int GetPositions(std::span<Vec3> positions) const { return LineConfig()->GetPositions(positions); }

    void Fields(FieldList& fields) override;

private:
    void BuildMesh(Mesh& target, const MeshContext& context) override;

    bool overrideMaterialTexture = true;
    Ref<Sprite> sprite;
    mutable Ref<Polyline> lineSource;
};

}  // namespace Rungs::Brask::UI
