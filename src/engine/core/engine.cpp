/*
 * Owns the services of one run and fixes the order in which they work. RunFrame takes input, then
 * fixed steps, frame hooks, animation, late hooks, audio, layout and drawing, and leaves
 * destruction and scene changes to the end, when no hooks of the frame are still to come. Static
 * access goes through a single current pointer, which is set before the other members are built.
 */
#include "engine/core/engine.h"

#include "base/core/error.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/environment.h"
#include "engine/core/world.h"
#include "engine/routine/scheduler.h"
#include "engine/stored/type_registry.h"
#include "platform/preference_store.h"

namespace Rungs {
namespace {

std::atomic<Engine*> current = nullptr;

}  // namespace

Engine::Presence::Presence(Engine& engine) {
    // Thrown before the pointer is touched. As this constructor then never finishes, its
    // destructor does not run, and the running engine stays current.
    if (current) throw InvalidOperationError("An engine is already running");
    current = &engine;
}

Engine::Presence::~Presence() {
    current = nullptr;
}

Engine& Engine::Current() {
    Engine* engine = current;
    if (!engine) throw InvalidOperationError("No engine is running");
    return *engine;
}

Slots& Slots::Current() {
    return Engine::Current().slots;
}

Engine::Engine(Platform& platform, const Callback<TypeRegistry&>& registerTypes,
               std::vector<std::filesystem::path> assetFolders)
    : platform(platform),
      clock{.origin = platform.GetClock().Seconds()},
      types(std::make_unique<TypeRegistry>()),
      world(std::make_unique<World>()),
      routines(std::make_unique<RoutineScheduler>()),
      assets(std::make_unique<AssetStore>(std::move(assetFolders))),
      sceneLoader(std::make_unique<SceneLoader>()) {
    registerTypes(*types);
}

Engine::~Engine() {
    world->DestroyEverything();
    slots.Clear();
    // Dormant objects go next, and their destructors may bring slots back.
    *sceneLoader = {};
    assets->Clear();
    world->DestroyEverything();
    slots.Clear();
}

void Engine::Start(std::string_view firstScene) {
    if (!firstScene.empty()) sceneLoader->LoadNow(firstScene);
    types->StartupHooks().InvokeGuarded();
}

void Engine::RunFrame() {
    clock.Advance(platform.GetClock().Seconds());
    Run(Phase::Input);
    // Input is still handled during a pause, but nothing after it, audio included. That is why
    // sources refresh themselves in OnPause.
    if (paused) return;
    Run(Phase::Pointer);
    world->RunFirstFrameHooks();
    // Runs as many times as the clock has steps due, possibly not at all in a given frame.
    while (clock.TakeFixedStep()) {
        world->RunFixedStepHooks();
        Run(Phase::FixedStep);
        routines->Resume(WaitPoint::FixedStep);
    }
    world->RunFrameHooks();
    routines->Resume(WaitPoint::Frame);
    Run(Phase::Animation);
    world->RunLateFrameHooks();
    Run(Phase::Audio);
    Run(Phase::Layout);
    Run(Phase::Draw);
    routines->Resume(WaitPoint::EndOfFrame);
    world->FinishDestruction();
    sceneLoader->Advance();
}

void Engine::SetPaused(bool value) {
    // Repeating the present value tells nobody. After quitting, the engine can no longer be
    // unpaused.
    if (quit || std::exchange(paused, value) == value) return;
    world->NotifyPause(paused);
    if (paused) platform.GetPreferences().Flush();
}

void Engine::Quit() {
    // Must come before the quit flag is set, since SetPaused does nothing afterwards. Components
    // thus hear of the pause first, then of the quit.
    SetPaused(true);
    if (std::exchange(quit, true)) return;
    world->NotifyQuit();
    // The quit hooks may have changed preferences since the flush made by the pause.
    platform.GetPreferences().Flush();
}

void RequestRedraw() {
    Engine::Current().redrawRequested = true;
}

Platform& CurrentPlatform() {
    return Engine::Current().GetPlatform();
}

}  // namespace Rungs
