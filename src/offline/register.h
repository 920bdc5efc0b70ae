#pragma once

namespace Rungs {

class TypeRegistry;

/// Also installs the stand-ins as the outside services. Without `houseAdverts` no advert ever loads.
void RegisterOffline(TypeRegistry& types, bool houseAdverts);

}  // namespace Rungs
