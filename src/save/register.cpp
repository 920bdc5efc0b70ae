#include "save/register.h"

#include "engine/stored/type_registry.h"
#include "save/save_game.h"
#include "save/security/save_settings.h"

namespace Rungs {

void RegisterSave(TypeRegistry& types) {
    using namespace Brask::SaveGameSystem;
    types.Add<Security::SaveSettings>("SaveSettings");
    types.AddStartupHook(SaveGame::InitializeAtStartup);
    // Assets load on the main thread only, and the cipher may be used from any.
    types.AddStartupHook([] { Security::SaveSettings::Current(); });
}

}  // namespace Rungs
