#include "engine/register.h"

#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterEngine([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Rungs
