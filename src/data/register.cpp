#include "data/register.h"

#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterData([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Rungs
