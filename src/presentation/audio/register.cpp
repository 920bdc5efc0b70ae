/*
 * Adds the audio assets, the manager, the source controller and the volume controls to the given
 * `TypeRegistry`, each under a string equal to its class name without namespaces.
 */
#include "presentation/audio/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/volume_controls.h"

namespace Rungs {

void RegisterAudioSystem(TypeRegistry& types) {
    using namespace Brask::AudioSystem;
    types.Add<AudioAsset>("AudioAsset");
    types.Add<AudioDatabase>("AudioDatabase");
    types.Add<AudioManager>("AudioManager");
    types.Add<AudioSourceController>("AudioSourceController");
    types.Add<AutoLoadVolumeSaved>("AutoLoadVolumeSaved");
    types.Add<Brask::AudioSystem::UI::VolumeChangeUI>("VolumeChangeUI");
    types.Add<Brask::AudioSystem::UI::VolumeSlider>("VolumeSlider");
    types.Add<Brask::AudioSystem::UI::VolumeToggle>("VolumeToggle");
}

}  // namespace Rungs
