#pragma once

namespace Rungs {

class TypeRegistry;

/// The start-up hook that creates the main-thread runner.
void RegisterRx(TypeRegistry& types);

}  // namespace Rungs
