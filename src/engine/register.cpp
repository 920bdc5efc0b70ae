/*
 * Hooks input polling into the engine's input phase and enters the engine's own types in the
 * registry. The hook is added through `Engine::Current()`, so an engine must be current before
 * `RegisterEngine` is called.
 */
#include "engine/register.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/kept_object.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/render_types.h"
#include "engine/stored/type_registry.h"
#include "engine/ui/ui_types.h"

namespace Rungs {

void RegisterEngine(TypeRegistry& types) {
    Engine::Current().On(Phase::Input).Add(&Input::Poll);
    types.Add<KeptObject>("KeptObject");
    RegisterAudioTypes(types);
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
    RegisterAnimationTypes(types);
    types.Add<Body2D>("Body2D");
    types.Add<Body3D>("Body3D");
}

}  // namespace Rungs
