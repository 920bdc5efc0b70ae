/*
 * Turns a `Polyline` into a canvas graphic by baking its mesh and adding it with a texture chosen
 * here. Changes to the line show only after the content is marked dirty.
 */
#include "presentation/widgets/display/line_mesh_ui.h"

#include "engine/stored/fields.h"

namespace Rungs::Brask::UI {

Ref<Polyline> LineMeshUI::LineConfig() const {
    // The lookup is repeated while nothing has been found, so a line added to the object later is
    // still picked up.
    if (!lineSource) lineSource = GetComponent<Polyline>();
    return lineSource;
}

Ref<Material> LineMeshUI::GetMaterial() const {
    const Ref<Polyline> line = LineConfig();
    return line && line->GetMaterial() ? line->GetMaterial() : Graphic::GetMaterial();
}

Ref<Sprite> LineMeshUI::MainTexture() const {
    Ref<Sprite> texture = sprite;
    if (!overrideMaterialTexture) texture = GetMaterial() ? GetMaterial()->MainTexture() : nullptr;
    return texture ? texture : Sprite::White();
}

void LineMeshUI::SetPositionCount(int count) {
    LineConfig()->SetPositionCount(count);
    // The baked mesh depends on the count, so a rebuild is requested here, unlike in the position
    // setters.
    UpdateConfigChanges();
}

void LineMeshUI::BuildMesh(Mesh& target, const MeshContext& context) {
    if (const Ref<Polyline> line = LineConfig())
        AddBakedLine(target, line->BakeMesh(), MainTexture(), context);
}

void LineMeshUI::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields("overrideMaterialTexture", overrideMaterialTexture);
    fields("sprite", sprite);
}

}  // namespace Rungs::Brask::UI
