/*
 * Registers the plain fly effect and its game item variant in the given `TypeRegistry`, under
 * their unqualified class names.
 */
#include "presentation/fly/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/fly/game_item_emission_and_fly_effect_ui.h"

namespace Rungs {

void RegisterFlyEffects(TypeRegistry& types) {
    types.Add<Brask::UI::EmissionAndFlyEffectUI>("EmissionAndFlyEffectUI");
    types.Add<Brask::UI::GameItemEmissionAndFlyEffectUI>("GameItemEmissionAndFlyEffectUI");
}

}  // namespace Rungs
