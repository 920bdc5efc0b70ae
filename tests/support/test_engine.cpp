/*
 * Rebuilds a headless platform and an engine on it at each launch, and moves the clock by hand,
 * one step before each frame. `Launch` must come before the run methods, which use the engine
 * unchecked. The scratch folder outlasts the launches, so data and written assets stay.
 */
#include "tests/support/test_engine.h"

#include <cmath>
#include <fstream>

#include "engine/register.h"

namespace Rungs {
namespace {

constexpr double kFramesPerSecond = 60;

}  // namespace

TestEngine::TestEngine() {
    options.dataFolder = scratch.Get() / "data";
}

void TestEngine::Launch(const Callback<TypeRegistry&>& registerTypes, std::string_view firstScene) {
    Shutdown();
    platform.emplace(options);
    const auto registerAll = [&](TypeRegistry& types) {
        RegisterEngine(types);
        registerTypes(types);
    };
    const std::filesystem::path shared = platform->SharedFolder();
    // The test's own assets head the list, so that they can hide shipped ones.
    engine.emplace(*platform, registerAll,
                   std::vector{scratch.Get() / "assets", shared / "assets", shared / "demo-assets"});
    engine->Start(firstScene);
}

void TestEngine::Shutdown() {
    // Lets `Launch` and a test's tear-down both call this, whether or not an engine is running.
    if (!engine) return;
    engine->Quit();
    engine.reset();
    // The clock is read before its platform is destroyed, so the next launch goes on from this
    // time.
    options.now = platform->GetClock().Now();
    platform.reset();
}

void TestEngine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        platform->GetClock().Advance(1 / kFramesPerSecond);
        engine->RunFrame();
    }
}

void TestEngine::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.12 seconds are 7.2 frames, so 7 run.
    RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void TestEngine::WriteAsset(std::string_view file, std::string_view content) const {
    const std::filesystem::path path = scratch.Get() / "assets" / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace Rungs
