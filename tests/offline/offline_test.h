#pragma once

#include "offline/register.h"
#include "rx/register.h"
#include "services/register.h"
#include "tests/support/ui_test.h"

namespace Rungs {

/// The real managers on the stand-ins.
class OfflineTest : public UiTest {
protected:
    void Register(TypeRegistry& types) override {
        RegisterRx(types);
        RegisterServices(types);
        RegisterOffline(types, houseAdverts);
    }

    /// Afresh, and long enough for every format to load.
    void StartManagers() {
        WriteAsset("Scenes/First.json", R"({"children": [{"include": "Services/Managers"}]})");
        Restart("First");
        RunSeconds(4.2);
    }

    bool houseAdverts = true;
};

}  // namespace Rungs
