/*
 * Declares the money label's registration; a forward declaration is enough for the reference it
 * takes.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterMoneyDisplayer(TypeRegistry& types);

}  // namespace Rungs
