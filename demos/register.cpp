#include "demos/register.h"

#include "demos/fsm/register.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterDemos(TypeRegistry& types) {
    RegisterFsmDemos(types);
}

}  // namespace Rungs
