#pragma once

namespace Rungs {

class TypeRegistry;

void RegisterToastSystem(TypeRegistry& types);

}  // namespace Rungs
