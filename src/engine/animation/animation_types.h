#pragma once

namespace Rungs {

class TypeRegistry;

/// Preset tweens, animation players and their graphs.
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace Rungs
