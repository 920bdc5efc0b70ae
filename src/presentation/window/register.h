/*
 * Declares the call that enters the window classes in a registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterWindowSystem(TypeRegistry& types);

}  // namespace Rungs
