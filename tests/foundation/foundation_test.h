#pragma once

#include <gmock/gmock.h>

#include "engine/assets/scenes.h"
#include "engine/core/world.h"
#include "engine/essentials.h"
#include "foundation/register.h"
#include "tests/support/engine_test.h"

namespace Rungs {

class FoundationTest : public EngineTest {
protected:
    void Register(TypeRegistry& types) override { RegisterFoundation(types); }

    /// Replaces the scene with one of these objects, written without the brackets around them.
    void LoadScene(const std::string& objects = {}) {
        const std::string name = "Scene" + std::to_string(++scenes);
        WriteAsset("Scenes/" + name + ".json", R"({"children": [)" + objects + "]}");
        Scenes::LoadAsync(name);
        RunFrames();
    }

private:
    int scenes = 0;
};

}  // namespace Rungs
