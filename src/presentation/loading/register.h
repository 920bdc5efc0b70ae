/*
 * Declares the function that adds the loading screen types to a registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterSceneTransitionerSystem(TypeRegistry& types);

}  // namespace Rungs
