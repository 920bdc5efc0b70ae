#include "demos/register.h"

#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterDemos([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Rungs
