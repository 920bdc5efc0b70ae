/*
 * Makes the render types known to the type registry by name, with the two particle methods that
 * can be called by name, and then brings in the compositor.
 */
#include "engine/render/render_types.h"

#include "engine/core/slot.h"
#include "engine/render/compositor.h"
#include "engine/render/material.h"
#include "engine/render/scene/particle_effect.h"
#include "engine/render/scene/polyline.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera>("Camera");
    types.Add<Shader>("Shader");
    types.Add<Material>("Material");
    types.Add<SceneSprite>("SceneSprite");
    types.Add<Polyline>("Polyline");
    types.Add<ParticleEffect>("ParticleEffect")
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop);

    // The result is dropped, as the call is made for its effect alone.
    Slot<Compositor>();
}

}  // namespace Rungs
