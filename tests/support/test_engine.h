#pragma once

#include <optional>

#include "engine/core/engine.h"
#include "engine/stored/type_registry.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/temp_folder.h"

namespace Rungs {

/// An engine on a headless device, with a manual clock, a seeded random source and a data folder of its own.
class TestEngine {
public:
    TestEngine();

    /// Makes a fresh engine, as a new process would, and starts it. A running one quits first; its data
    /// folder and its calendar carry over. The engine's own types are always registered.
    void Launch(const Callback<TypeRegistry&>& registerTypes = {}, std::string_view firstScene = {});
    /// Quits, and destroys the engine and the device.
    void Shutdown();

    /// Frames of a sixtieth of a second.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Adds an asset file, such as "Scenes/First.json", that hides any shipped file of that name.
    void WriteAsset(std::string_view file, std::string_view content) const;

    Engine& GetEngine() { return *engine; }
    HeadlessPlatform& GetPlatform() { return *platform; }

    /// Read at each launch.
    HeadlessOptions options;

private:
    TempFolder scratch;
    std::optional<HeadlessPlatform> platform;
    std::optional<Engine> engine;
};

}  // namespace Rungs
