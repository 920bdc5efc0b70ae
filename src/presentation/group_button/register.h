/*
 * Declares the function that adds the group button components to a registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterGroupButtonSystem(TypeRegistry& types);

}  // namespace Rungs
