#pragma once

namespace Rungs {

class TypeRegistry;

/// Registers cameras, materials and what is drawn in the scene, and has the engine draw its frames.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace Rungs
