#pragma once

namespace Rungs {

class TypeRegistry;

/// The foundation's components, and the start-up hook that creates the pool manager.
void RegisterFoundation(TypeRegistry& types);

}  // namespace Rungs
