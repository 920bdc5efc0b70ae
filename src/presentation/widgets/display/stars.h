#pragma once

#include <vector>

#include "engine/ui/image.h"

// A count is shown as one row of stars: a full row starts again with stars of the next level.
namespace Rungs::Brask::UI {

/// Builds the row from templates, in place of all the rectangles below it.
class DisplayStar final : public Component {
public:
    /// A count beyond the last level shows that level full, and logs an error.
    void SetStar(int count);
    int NumberStarCurrent() const { return numberStar; }

    void Fields(FieldList& fields) override;

private:
    void AddStars(const Ref<SceneObject>& star, int count);

    int numberStar = 0;
    int numberStarPerLevel = 5;
    /// Fills the rest of the row with the level before, or with empty stars.
    bool displayStarPreviousLevel = true;
    bool resizeStar = false;
    Vec2 sizeStar{1};
    Ref<SceneObject> starEmptyTemplate;
    std::vector<Ref<SceneObject>> starLevelTemplates;
};

/// Changes the sprites of a fixed row of images.
class DisplayStarUseChild final : public Component {
public:
    /// Clamped to what the row can show.
    void SetStar(int count);
    int NumberStarCurrent() const { return numberStar; }

    void Fields(FieldList& fields) override;

private:
    bool displayPreviousLevel = true;
    /// The empty star, then one for each level.
    std::vector<Ref<Sprite>> spriteLevels;
    std::vector<Ref<Image>> listStarImage;
    int numberStar = 0;
};

}  // namespace Rungs::Brask::UI
