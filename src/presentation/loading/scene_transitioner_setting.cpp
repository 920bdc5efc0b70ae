/*
 * Looks the setting up through `FrameworkSetting` and keeps its template in stored data under the
 * name "default".
 */
#include "presentation/loading/scene_transitioner_setting.h"

#include "engine/essentials.h"
#include "presentation/loading/scene_transitioner.h"
#include "presentation/lookup/brask_assets.h"

namespace Rungs::Brask::SceneTransitionerSystem {

// An empty result is not remembered, so the next call searches again.
Ref<SceneTransitionerSetting> SceneTransitionerSetting::Instance() {
    return FrameworkSetting<SceneTransitionerSetting>();
}

void SceneTransitionerSetting::Fields(FieldList& fields) {
    fields("default", defaultTemplate);
}

}  // namespace Rungs::Brask::SceneTransitionerSystem
