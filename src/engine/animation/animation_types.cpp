/*
 * Registers the preset tween, the graph and the player by name, which lets a data file's "$type"
 * name the graph; the tween's four playback methods are registered too.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation_player.h"
#include "engine/stored/type_registry.h"
#include "engine/tween/preset_tween.h"

namespace Rungs {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<PresetTween>("PresetTween")
        .Method("Play", &PresetTween::Play)
        .Method("Pause", &PresetTween::Pause)
        .Method("Kill", &PresetTween::Kill)
        .Method("Restart", &PresetTween::Restart);
    types.Add<AnimationGraph>("AnimationGraph");
    types.Add<AnimationPlayer>("AnimationPlayer");
}

}  // namespace Rungs
