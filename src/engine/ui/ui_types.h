#pragma once

namespace Rungs {

class TypeRegistry;

/// Registers the interface components, and has the engine route the pointer to them.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace Rungs
