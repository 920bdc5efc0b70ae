#pragma once

#include <optional>
#include <string>

#include "engine/render/cached_mesh.h"
#include "engine/render/material.h"
#include "engine/ui/ui_rect.h"

namespace Rungs {

struct Placed;

/// What a label shows, for those who read the screen.
struct ShownText {
    /// Without markup.
    std::string text;
    /// Whether it does not fit its box.
    bool clipped = false;
    int missingGlyphs = 0;
    /// Where its lines lie, in the local space of its rectangle.
    Rect area;
};

/// Something drawn on a canvas; an object has one at most. A subclass gives `BuildMesh`, in the local space
/// of `GetRect().LocalRect()`. It is called when the graphic is about to be drawn and its rectangle, the
/// pixel scale or the atlas has changed, or `MarkMeshDirty` was called.
class Graphic : public Component, protected MeshSource {
public:
    UiRect& GetRect() const { return RectOf(*this); }

    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    /// A second factor on the colour, for a control's states. It is not stored.
    Color Tint() const { return tint; }
    void SetTint(Color value);

    /// Empty for the default look.
    virtual Ref<Material> GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> value);

    /// Whether the pointer stops at its rectangle.
    bool TakesPointer() const { return takesPointer; }
    void SetTakesPointer(bool value) { takesPointer = value; }

    /// What it asks of a layout; the height is for the rectangle's present width.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight() { return 0; }
    /// None unless it is a label.
    virtual std::optional<ShownText> GetShownText() { return std::nullopt; }
    /// Whether it hides all that lies behind its rectangle, unless a canvas group fades it.
    virtual bool IsOpaque() const { return false; }
    /// The part of its rectangle, in local space, on which it draws something solid: what a label on it is
    /// written on.
    virtual Rect SolidArea() { return GetRect().LocalRect(); }

    void MarkMeshDirty();
    /// Also asks for a layout, because the preferred size may have changed.
    void MarkContentDirty();

    /// Called by its canvas.
    void Draw(Compositor& compositor, const Placed& placed, float usualScale);

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldList& fields) override;

protected:
    /// True for a graphic that puts the red, green and blue of its colour into the mesh itself. Its alpha is
    /// still applied when it is drawn.
    virtual bool BakesColor() const { return false; }

private:
    Color color, tint;
    Ref<Material> material;
    bool takesPointer = true;
    CachedMesh mesh;
    Rect meshArea;
};

}  // namespace Rungs
