#pragma once

namespace Rungs {

class TypeRegistry;

/// The engine's own components, assets and start-up hooks.
void RegisterEngine(TypeRegistry& types);

}  // namespace Rungs
