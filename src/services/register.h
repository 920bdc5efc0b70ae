/*
 * Declares the services' registration; a forward declaration suffices for the reference.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterServices(TypeRegistry& types);

}  // namespace Rungs
