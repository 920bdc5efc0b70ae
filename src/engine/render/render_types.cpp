#include "engine/render/render_types.h"

#include "engine/core/slot.h"
#include "engine/render/compositor.h"
#include "engine/render/material.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera>("Camera");
    types.Add<Shader>("Shader");
    types.Add<Material>("Material");

    Slot<Compositor>();
}

}  // namespace Rungs
