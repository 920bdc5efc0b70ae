/*
 * Declares the window demonstrations' registration without including the registry's header.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterWindowDemos(TypeRegistry& types);

}  // namespace Rungs
