/*
 * Declares the function that adds the play types to a registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterPlay(TypeRegistry& types);

}  // namespace Rungs
