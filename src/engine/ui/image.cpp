/*
 * Builds the mesh for a sprite or a plain rectangle: nine-sliced, stretched, fitted inside or
 * cropped, and then cut to the fill amount. `SolidArea` repeats the same placement for the
 * sprite's solid part, so a change to how `BuildMesh` lays out a picture has to be made there too.
 */
#include "engine/ui/image.h"

#include "engine/render/atlas.h"
#include "engine/stored/fields.h"

namespace Rungs {

void Image::SetSprite(Ref<Sprite> value) {
    if (std::exchange(sprite, value) != value) MarkContentDirty();
}

void Image::SetOverrideSprite(Ref<Sprite> value) {
    // Asks for no layout, unlike `SetSprite`, because the preferred size comes from `sprite`
    // alone.
    if (std::exchange(overrideSprite, value) != value) MarkMeshDirty();
}

void Image::SetFillMethod(FillMethod value) {
    if (std::exchange(fillMethod, value) != value) MarkMeshDirty();
}

void Image::SetFillAmount(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (std::exchange(fillAmount, value) != value) MarkMeshDirty();
}

bool Image::IsOpaque() const {
    if (Alpha() * Tint().a < 1 || GetMaterial() || (fillMethod != FillMethod::None && fillAmount < 1))
        return false;
    // `Contain` can leave parts of the rectangle uncovered, even with an opaque sprite.
    return !Shown() || (Shown()->IsOpaque() && fit != ImageFit::Contain);
}

void Image::BuildMesh(Mesh& mesh, const MeshContext& context) {
    Rect area = GetRect().LocalRect();
    if (area.IsEmpty()) return;
    mesh.snapToPixels = true;

    Sprite* shown = Shown();
    if (!shown) {
        mesh.AddQuad(area, context.atlas.White());
    } else if (fit == ImageFit::Auto && shown->Border() != Edges()) {
        AddSliced(mesh, context, *shown, area);
    } else {
        if (fit == ImageFit::Contain) area = FitInside(area, shown->Size());
        const Rect whole = fit == ImageFit::Cover ? FitAround(area, shown->Size()) : area;
        // The visible part of the picture, in fractions of it. If `whole` runs from -50 to 150
        // across an area from 0 to 100, that is 0.25 to 0.75. Except with `Cover` it is all of it.
        const Rect part = Rect::FromCorners((area.Min() - whole.Min()) / whole.Size(),
                                            (area.Max() - whole.Min()) / whole.Size());
        if (const AtlasRegion* picture = shown->Rasterise(context, whole.Size()))
            mesh.AddQuad(area, *picture, {}, part);
    }
    // For `Contain`, `area` is now the fitted picture, so the fill amount is a share of that and
    // not of the full rectangle.
    CropToFill(mesh, area, fillMethod, fillAmount);
}

Rect Image::SolidArea() {
    Rect area = GetRect().LocalRect();
    Sprite* shown = Shown();
    if (!shown || area.IsEmpty()) return area;
    const Rect& solid = shown->Solid();
    if (fit == ImageFit::Auto && shown->Border() != Edges()) {
        Vec2 size;
        Edges border;
        if (!SliceOver(*shown, area, size, border)) return {};
        // Slicing stretches the picture unevenly, so the corners of the solid part go through the
        // slices and not through a plain scale.
        return Rect::FromCorners(NineSlicePlace(area, size, border, solid.Min()),
                                 NineSlicePlace(area, size, border, solid.Max()));
    }
    if (fit == ImageFit::Contain) area = FitInside(area, shown->Size());
    const Rect whole = fit == ImageFit::Cover ? FitAround(area, shown->Size()) : area;
    // With `Cover` the solid part can reach beyond the rectangle: 0.1 to 0.9 of a picture from -50
    // to 150 is -30 to 130, cut to 0 to 100.
    return Rect::FromCorners(whole.Min() + solid.Min() * whole.Size(),
                             whole.Min() + solid.Max() * whole.Size())
        .Intersection(area);
}

bool Image::SliceOver(const Sprite& shown, const Rect& area, Vec2& size, Edges& border) const {
    const Edges& own = shown.Border();
    // Holds only for borders both ways. A sprite 20 high with side borders of 8, over a bar 40
    // high, is scaled by 2 whatever `borderScale` says, and its borders become 16.
    float scale = borderScale;
    // A bar that is sliced one way only scales with its thickness, so that round ends stay round.
    if (own.Total().y == 0) scale = area.height / shown.Size().y;
    if (own.Total().x == 0) scale = area.width / shown.Size().x;
    if (scale <= 0) return false;
    border = {own.left * scale, own.top * scale, own.right * scale, own.bottom * scale};
    size = shown.Size() * scale;
    return true;
}

void Image::AddSliced(Mesh& mesh, const MeshContext& context, Sprite& shown, const Rect& area) const {
    Vec2 size;
    Edges border;
    if (!SliceOver(shown, area, size, border)) return;
    const Edges& own = shown.Border();
    const bool bothWays = own.Total().x > 0 && own.Total().y > 0;
    // Affects only the size at which the picture is rasterised; the slices are still laid out with
    // the full `size` and `border`.
    const float detail = bothWays ? BorderFit(border, area.Size()) : 1;
    if (const AtlasRegion* picture = shown.Rasterise(context, size * detail))
        AddNineSlice(mesh, area, *picture, size, border);
}

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields("sprite", sprite);
    fields("fit", fit);
    fields("borderScale", borderScale);
    fields("fillMethod", fillMethod);
    fields("fillAmount", fillAmount);
}

}  // namespace Rungs
