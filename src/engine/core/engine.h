#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/core/callback.h"
#include "engine/core/slot.h"
#include "engine/core/time.h"

namespace Rungs {

class AssetStore;
class Platform;
class RoutineScheduler;
class SceneLoader;
class TypeRegistry;
class World;

/// The places in a frame where the engine's own services do their work, in the order they come.
enum class Phase {
    Input,
    Pointer,
    /// After the components' hooks in every fixed step.
    FixedStep,
    /// Tweens and animation players: after the routines, before the late hooks.
    Animation,
    Audio,
    Layout,
    Draw,
};

/// One run of the program: its scene, clocks, assets and slots. Only one exists at a time, and making a new
/// one is as good as starting a new process. It has no loop of its own: its owner calls `RunFrame`.
class Engine {
public:
    /// `registerTypes` lists the stored types and start-up hooks. Assets are looked for in `assetFolders`, in
    /// order. The platform must outlive the engine.
    Engine(Platform& platform, const Callback<TypeRegistry&>& registerTypes,
           std::vector<std::filesystem::path> assetFolders);
    /// Destroys the objects, then the slots, then the assets. It does not call `Quit`.
    ~Engine();

    /// Throws `InvalidOperationError` when no engine exists.
    static Engine& Current();

    /// Creates the objects of the first scene, if one is named, and then runs the start-up hooks.
    /// Throws `AssetError` when that scene cannot be loaded.
    void Start(std::string_view firstScene = {});
    void RunFrame();

    /// Tells the components; pausing also puts the preferences on disk.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    /// Pauses, then tells the components. The owner runs no more frames after that.
    void Quit();
    bool HasQuit() const { return quit; }

    CallbackList<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }
    /// Whether anything visible changed since the last call.
    bool TakeRedrawRequest() { return std::exchange(redrawRequested, false); }

    Platform& GetPlatform() const { return platform; }
    TypeRegistry& Types() const { return *types; }
    World& GetWorld() const { return *world; }
    RoutineScheduler& Routines() const { return *routines; }
    AssetStore& GetAssets() const { return *assets; }
    SceneLoader& GetSceneLoader() const { return *sceneLoader; }
    FrameClock& GetFrameClock() { return clock; }

private:
    friend class Slots;
    friend void RequestRedraw();

    /// Makes the engine current before its other members exist, and until they are gone.
    struct Presence {
        explicit Presence(Engine& engine);
        ~Presence();
    };

    void Run(Phase phase) { On(phase).InvokeGuarded(); }

    Presence presence{*this};
    Platform& platform;
    FrameClock clock;
    Slots slots;
    std::array<CallbackList<>, static_cast<std::size_t>(Phase::Draw) + 1> phases;
    std::unique_ptr<TypeRegistry> types;
    std::unique_ptr<World> world;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<SceneLoader> sceneLoader;
    bool paused = false;
    bool quit = false;
    bool redrawRequested = true;
};

/// Says that something visible has changed. A frame in which nobody does is not drawn.
void RequestRedraw();

}  // namespace Rungs
