/*
 * Declares the registration of the stream demonstration with the type registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterRxDemos(TypeRegistry& types);

}  // namespace Rungs
