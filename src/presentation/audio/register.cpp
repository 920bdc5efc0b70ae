#include "presentation/audio/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/audio/audio_manager.h"

namespace Rungs {

void RegisterAudioSystem(TypeRegistry& types) {
    using namespace Brask::AudioSystem;
    types.Add<AudioAsset>("AudioAsset");
    types.Add<AudioDatabase>("AudioDatabase");
    types.Add<AudioManager>("AudioManager");
    types.Add<AudioSourceController>("AudioSourceController");
}

}  // namespace Rungs
