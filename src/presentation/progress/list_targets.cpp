/*
 * Draws a progress as a row of items, by turning it into a count and comparing each item's index
 * with that. `FilledCount` and `ShowRow` hold the rule for the three views, which differ in what
 * they do to an item.
 */
#include "presentation/progress/list_targets.h"

#include <algorithm>
#include <cmath>

#include "engine/stored/fields.h"

namespace Rungs::Brask::UI::ProgressSystem {
namespace {

// With 5 items, 0.5 gives floor(2.5) = 2, while 0.1 gives floor(0.5) = 0, which is raised to 1.
float FilledCount(float progress, std::size_t itemCount) {
    constexpr float kTolerance = 1e-6f;
    if (progress <= 0) return 0;
    // Rounding can leave a full bar just under 1, and the floor would then drop the last item. A
    // progress above 1 is brought down to 1 here as well.
    if (1 - progress < kTolerance) progress = 1;
    return std::max(1.0f, std::floor(progress * static_cast<float>(itemCount)));
}

template <class Item, class ShowItem>
void ShowRow(const std::vector<Ref<Item>>& items, float progress, ShowItem show) {
    const float filled = FilledCount(progress, items.size());
    // Items past the count are set too, so that a falling progress empties them again.
    for (std::size_t i = 0; i < items.size(); ++i) show(*items[i], static_cast<float>(i) < filled);
}

}  // namespace

void ProgressTargetImageChangeColor::Show(float progress) {
    ShowRow(listImage, progress,
            [this](Image& image, bool filled) { image.SetColor(filled ? fillColor : emptyColor); });
}

void ProgressTargetImageChangeColor::Fields(FieldList& fields) {
    ProgressShareTarget::Fields(fields);
    fields("emptyColor", emptyColor);
    fields("fillColor", fillColor);
    fields("listImage", listImage);
}

void ProgressTargetImageChangeSprite::Show(float progress) {
    ShowRow(listImage, progress,
            [this](Image& image, bool filled) { image.SetSprite(filled ? fillSprite : emptySprite); });
}

void ProgressTargetImageChangeSprite::Fields(FieldList& fields) {
    ProgressShareTarget::Fields(fields);
    fields("emptySprite", emptySprite);
    fields("fillSprite", fillSprite);
    fields("listImage", listImage);
}

void ProgressTargetSetActiveObject::Show(float progress) {
    ShowRow(listObject, progress, [](SceneObject& object, bool filled) { object.SetActive(filled); });
}

void ProgressTargetSetActiveObject::Fields(FieldList& fields) {
    ProgressShareTarget::Fields(fields);
    fields("listObject", listObject);
}

}  // namespace Rungs::Brask::UI::ProgressSystem
