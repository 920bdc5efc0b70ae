/*
 * Declares the tab demonstrations' registration without including the registry's header.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterTabDemos(TypeRegistry& types);

}  // namespace Rungs
