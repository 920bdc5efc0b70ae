#pragma once

#include "engine/core/scene_object.h"

namespace Rungs {

class TextLabel;

/// The part of a popup that shows the daily challenge's lives: a heart while any is left, then a video icon.
struct ChallengeLives {
    void Show() const;
    /// Adds its fields to those of the popup.
    void Fields(FieldList& fields);

    Ref<SceneObject> videoIcon, heathIcon;
    Ref<TextLabel> textNumberHeath;
};

}  // namespace Rungs
