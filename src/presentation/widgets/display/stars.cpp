/*
 * Shows a star count as one row, either by instantiating templates or by changing the sprites of
 * existing images. Both components find the level with the same helper, then split the row into
 * lit stars of that level and a remainder from the level below.
 */
#include "presentation/widgets/display/stars.h"

#include "engine/essentials.h"

namespace Rungs::Brask::UI {
namespace {

// Subtracting one keeps a full row on its own level: with 5 per level, 5 gives level 0 and 6 gives
// level 1. A count of 0 also gives level 0, and `perLevel` must be above 0.
int LevelOf(int count, int perLevel) {
    return std::max(count - 1, 0) / perLevel;
}

}  // namespace

void DisplayStar::SetStar(int count) {
    numberStar = count = std::max(count, 0);
    // At once, or this frame would show the old row beside the new.
    for (const Ref<UiRect>& rect : Object().GetComponentsInChildren<UiRect>(true)) {
        if (rect && &rect->Object() != &Object()) DestroyImmediate(&rect->Object());
    }

    const int perLevel = std::max(numberStarPerLevel, 1);
    const int levels = static_cast<int>(starLevelTemplates.size());
    int level = LevelOf(count, perLevel);
    if (level >= levels) {
        Log::Error("Không có star template cho mức: " + std::to_string(level) + " (" + Object().Path() + ")");
        if (levels == 0) return;
        // With 3 templates of 5 stars, a count of 17 gives level 3, which is cut to level 2 and a
        // count of 15, so all 5 stars are lit. `numberStar` still holds 17.
        level = levels - 1;
        count = perLevel * levels;
    }

    const int lit = count - level * perLevel;
    AddStars(starLevelTemplates[level], lit);
    // For 7 stars at 5 per level, 2 stars of level 1 are followed by 3 of level 0.
    if (displayStarPreviousLevel)
        AddStars(level > 0 ? starLevelTemplates[level - 1] : starEmptyTemplate, perLevel - lit);
}

void DisplayStar::AddStars(const Ref<SceneObject>& star, int count) {
    for (int i = 0; i < count; ++i) {
        UiRect* rect = UiRect::Of(*Instantiate(star, &GetTransform()));
        if (rect && resizeStar) rect->SetSizeDelta(sizeStar);
    }
}

void DisplayStar::Fields(FieldList& fields) {
    fields("numberStarPerLevel", numberStarPerLevel);
    fields("displayStarPreviousLevel", displayStarPreviousLevel);
    fields("resizeStar", resizeStar);
    fields("sizeStar", sizeStar);
    fields("starEmptyTemplate", starEmptyTemplate);
    fields("starLevelTemplates", starLevelTemplates);
}

void DisplayStarUseChild::SetStar(int count) {
    const int perLevel = static_cast<int>(listStarImage.size());
    // The first sprite is the empty star, so it is not counted as a level.
    const int levels = static_cast<int>(spriteLevels.size()) - 1;
    numberStar = std::clamp(count, 0, perLevel * std::max(levels, 0));
    if (perLevel == 0 || levels < 0) return;

    const int level = LevelOf(numberStar, perLevel), lit = numberStar - level * perLevel;
    for (int i = 0; i < perLevel; ++i) {
        Image& image = *listStarImage[i];
        const bool shown = i < lit || displayPreviousLevel;
        image.Object().SetActive(shown);
        // Because index 0 is the empty star, index `level` is the level below. For 7 stars on 5
        // images, the first 2 take sprite 2 and the other 3 take sprite 1.
        if (shown) image.SetSprite(spriteLevels[i < lit ? level + 1 : level]);
    }
}

void DisplayStarUseChild::Fields(FieldList& fields) {
    fields("displayPreviousLevel", displayPreviousLevel);
    fields("spriteLevels", spriteLevels);
    fields("listStarImage", listStarImage);
}

}  // namespace Rungs::Brask::UI
