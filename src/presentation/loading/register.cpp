/*
 * Adds the loading screen and its setting to a type registry.
 */
#include "presentation/loading/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/loading/scene_transitioner.h"
#include "presentation/loading/scene_transitioner_setting.h"

namespace Rungs {

void RegisterSceneTransitionerSystem(TypeRegistry& types) {
    using namespace Brask::SceneTransitionerSystem;
    using LoadByName = void (SceneTransitioner::*)(const std::string&);
    // `LoadSceneAsync` is overloaded, so the cast picks the form that takes only a name and lets
    // the scene in without a further call. `SetMinDuration` has to follow a load request, which
    // resets the duration.
    types.Add<SceneTransitioner>("SceneTransitioner")
        .Method("LoadSceneAsync", static_cast<LoadByName>(&SceneTransitioner::LoadSceneAsync))
        .Method("SetAllowSceneActivation", &SceneTransitioner::SetAllowSceneActivation)
        .Method("SetMinDuration", &SceneTransitioner::SetMinDuration)
        .Method("SetParameterToDefault", &SceneTransitioner::SetParameterToDefault);
    types.Add<SceneTransitionerSetting>("SceneTransitionerSetting");
}

}  // namespace Rungs
