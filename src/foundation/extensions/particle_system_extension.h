#pragma once

#include "engine/render/scene/particle_effect.h"

namespace Rungs::ParticleSystemExtension {

/// Emits from the beginning again. Particles in flight stay.
inline void Restart(ParticleEffect& particleSystem) {
    particleSystem.Stop();
    particleSystem.Play();
}

}  // namespace Rungs::ParticleSystemExtension
