#pragma once

namespace Rungs {

class TypeRegistry;

/// The item table and its handler classes.
void RegisterData(TypeRegistry& types);

}  // namespace Rungs
