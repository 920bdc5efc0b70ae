/*
 * Enters the money label in a type registry under its own class name.
 */
#include "presentation/money/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/money/money_displayer.h"

namespace Rungs {

void RegisterMoneyDisplayer(TypeRegistry& types) {
    types.Add<MoneyDisplayerSystem::MoneyDisplayer>("MoneyDisplayer");
}

}  // namespace Rungs
