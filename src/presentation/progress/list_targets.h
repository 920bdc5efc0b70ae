#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "presentation/progress/progress_target.h"

// The views that show a progress as a row of items, the first few of them filled: as many as it has wholly
// passed, but at least one as soon as it has begun.
namespace Rungs::Brask::UI::ProgressSystem {

class ProgressTargetImageChangeColor final : public ProgressShareTarget {
public:
    void Fields(FieldList& fields) override;

    Color emptyColor{0.5f, 0.5f, 0.5f, 1}, fillColor{0, 1, 0, 1};
    std::vector<Ref<Image>> listImage;

private:
    void Show(float progress) override;
};

class ProgressTargetImageChangeSprite final : public ProgressShareTarget {
public:
    void Fields(FieldList& fields) override;

    Ref<Sprite> emptySprite, fillSprite;
    std::vector<Ref<Image>> listImage;

private:
    void Show(float progress) override;
};

class ProgressTargetSetActiveObject final : public ProgressShareTarget {
public:
    void Fields(FieldList& fields) override;

    std::vector<Ref<SceneObject>> listObject;

private:
    void Show(float progress) override;
};

}  // namespace Rungs::Brask::UI::ProgressSystem
