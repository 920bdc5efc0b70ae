/*
 * Checks that dispatching an event and cycling a pool allocate nothing, and that a cycle costs
 * about the same in a pool of 10,000 as in one of 100. Each measurement launches an engine of its
 * own with the foundation types registered.
 */
#include "bench/support/target.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/pool/pool_manager.h"
#include "foundation/register.h"
#include "tests/support/test_engine.h"

namespace Rungs {
namespace {

void MeasureDispatch() {
    TestEngine engine;
    engine.Launch(&RegisterFoundation);
    // Ten listeners that do nothing, so that what is counted belongs to the dispatch.
    for (int i = 0; i < 10; ++i) EventDispatcher::Instance().AddListener(EventKey::OnLanguageChange, [] {});
    const auto dispatch = [] { EventDispatcher::Instance().Dispatch(EventKey::OnLanguageChange); };
    Bench::Report("foundation.dispatch_allocations", Bench::Allocations(dispatch), 0);
}

/// One `GetOut` and `PutIn`; repeated, it goes round all the instances.
std::function<void()> PoolCycle(int instances) {
    const auto pool = Brask::PoolSystem::PoolManager::CreatePool(SceneObject::Create("Model"));
    // Makes the instances before any measuring, so the cycle itself need not create them.
    pool->Prewarm(instances);
    return [pool] { pool->PutIn(pool->GetOut()); };
}

void MeasurePools() {
    TestEngine engine;
    engine.Launch(&RegisterFoundation);
    const double smallSeconds = Bench::SecondsPerCall(PoolCycle(100));
    // Named because it is used twice: the allocations are counted on a pool that the timing has
    // already cycled.
    const auto large = PoolCycle(10'000);
    Bench::Report("foundation.pool_10000_vs_100_instances", Bench::SecondsPerCall(large) / smallSeconds, 2);
    Bench::Report("foundation.pool_allocations", Bench::Allocations(large), 0);
}

const Bench::Measurement kDispatch(MeasureDispatch), kPools(MeasurePools);

}  // namespace
}  // namespace Rungs
