#include "rx/register.h"

#include "engine/stored/type_registry.h"
#include "rx/runner/nork_rx.h"

namespace Rungs {

void RegisterRx(TypeRegistry& types) {
    // Made before any slot that owns a thread, the runner's state outlives everything that posts to it.
    NorkRx::Shared();
    types.AddStartupHook(NorkRx::AutoInitialize);
}

}  // namespace Rungs
