/*
 * Declares the state machine demonstrations' registration without the registry's header.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterFsmDemos(TypeRegistry& types);

}  // namespace Rungs
