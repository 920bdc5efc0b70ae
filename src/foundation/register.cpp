/*
 * Gives each component class the name it has in the type registry, and hands over
 * PoolManager::AutoInit uncalled, so that creating the manager waits until the start-up hooks are
 * run.
 */
#include "foundation/register.h"

#include "engine/stored/type_registry.h"
#include "foundation/events/event_listener.h"
#include "foundation/pattern/observer.h"
#include "foundation/pool/pool_manager.h"

namespace Rungs {

void RegisterFoundation(TypeRegistry& types) {
    types.Add<EventDispatcher>("EventDispatcher");
    types.Add<EventDestroyListener>("EventDestroyListener");
    types.Add<EvenDisableListener>("EvenDisableListener");
    types.Add<KelpBase::Base::DesignPattern::Observer>("Observer");
    types.Add<Brask::PoolSystem::PoolManager>("PoolManager");
    types.AddStartupHook(Brask::PoolSystem::PoolManager::AutoInit);
}

}  // namespace Rungs
