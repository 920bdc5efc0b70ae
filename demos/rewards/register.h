/*
 * Declares the registration of the reward demonstrations with the type registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterRewardDemos(TypeRegistry& types);

}  // namespace Rungs
