#pragma once

#include "presentation/audio/audio_source_controller.h"

/// The idle controllers. They are objects of the scene, and go with it. Main thread only.
namespace Rungs::Brask::AudioSystem::AudioSourceControllerPool {

inline constexpr std::size_t maxPool = 20;
/// Seconds of real time between trims.
inline constexpr double updateInterval = 10;

/// The one returned last, or a new one: active, with a source that is as new.
Ref<AudioSourceController> GetFromPool();
/// Deactivates it. One that is gone or in use is ignored; one that is there already does no harm.
void PutInPool(const Ref<AudioSourceController>& controller);
/// Removes its first entry.
void RemoveFromPool(const Ref<AudioSourceController>& controller);

/// Destroys idle controllers, the last returned first, until `maxPool` entries are left.
void ClearPoolIfMaximum();
/// Trims when it is time to.
void Update();

}  // namespace Rungs::Brask::AudioSystem::AudioSourceControllerPool
