#pragma once

namespace Rungs {

class TypeRegistry;

/// The demonstrations' own components, on top of those of `RegisterGame`.
void RegisterDemos(TypeRegistry& types);

}  // namespace Rungs
