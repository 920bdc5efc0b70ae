#pragma once

namespace Rungs {

class TypeRegistry;

/// The item table and its handler classes. Items, money and history need `RegisterRx` and `RegisterSave` too.
void RegisterData(TypeRegistry& types);

}  // namespace Rungs
