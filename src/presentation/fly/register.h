/*
 * Declares the function that registers the fly effects, with `TypeRegistry` only forward-declared.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterFlyEffects(TypeRegistry& types);

}  // namespace Rungs
