/*
 * Declares the registration of the save demonstration with the type registry.
 */
#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterSaveDemos(TypeRegistry& types);

}  // namespace Rungs
