/*
 * Declares the data demonstrations' registration without pulling in the registry's header.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterDataDemos(TypeRegistry& types);

}  // namespace Rungs
