/*
 * Registers the two components that demonstrate rewards.
 */
#include "demos/rewards/register.h"

#include "demos/rewards/test_emission_and_fly_effect.h"
#include "demos/rewards/test_money_displayer.h"
#include "engine/stored/type_registry.h"

namespace Rungs {

void RegisterRewardDemos(TypeRegistry& types) {
    using Brask::UI::EmissionAndFlyEffectSystem::Demo::TestEmissionAndFlyEffect;
    // `CollectItem` is the one method that needs a name: `Collect` is private and gets attached to
    // its button in `OnCreate`.
    types.Add<TestEmissionAndFlyEffect>("TestEmissionAndFlyEffect")
        .Method("CollectItem", &TestEmissionAndFlyEffect::CollectItem);
    types.Add<MoneyDisplayerSystem::Demo::TestMoneyDisplayer>("TestMoneyDisplayer");
}

}  // namespace Rungs
