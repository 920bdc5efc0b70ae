#pragma once

#include "engine/render/shapes.h"
#include "engine/ui/graphic.h"

namespace Rungs {

/// How a picture meets a rectangle of other proportions.
enum class ImageFit {
    /// Nine-sliced if the sprite has borders, else stretched.
    Auto,
    Stretch,
    /// Whole and in its own proportions.
    Contain,
    /// In its own proportions, cropped to the rectangle.
    Cover,
};

/// A sprite, or a rectangle of plain colour without one.
class Image : public Graphic {
public:
    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value);
    /// Shown instead of the sprite while it is set. It is not stored.
    Ref<Sprite> OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(Ref<Sprite> value);

    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1. Shows only with a fill method.
    void SetFillAmount(float value);

    float PreferredWidth() override { return sprite ? sprite->Size().x : 0; }
    float PreferredHeight() override { return sprite ? sprite->Size().y : 0; }
    bool IsOpaque() const override;
    /// Without what is faint at the picture's edges, such as its shadow.
    Rect SolidArea() override;
    void Fields(FieldList& fields) override;

protected:
    void BuildMesh(Mesh& mesh, const MeshContext& context) override;

private:
    Sprite* Shown() const { return (overrideSprite ? overrideSprite : sprite).Get(); }
    void AddSliced(Mesh& mesh, const MeshContext& context, Sprite& shown, const Rect& area) const;
    /// The picture's size and borders as it is sliced over `area`; false if it shows nothing there.
    bool SliceOver(const Sprite& shown, const Rect& area, Vec2& size, Edges& border) const;

    Ref<Sprite> sprite, overrideSprite;
    ImageFit fit = ImageFit::Auto;
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
};

}  // namespace Rungs
