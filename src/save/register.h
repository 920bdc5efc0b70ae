#pragma once

namespace Rungs {

class TypeRegistry;

/// The save system's stored types and its start-up hook. It needs `RegisterRx` too.
void RegisterSave(TypeRegistry& types);

}  // namespace Rungs
