#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "app/register.h"
#include "engine/core/engine.h"
#include "engine/ui/screen_item.h"
#include "platform/folder_lock.h"
#include "platform/headless/headless_platform.h"
#include "platform/pixels.h"

namespace Rungs {

struct DriverOptions {
    /// Its width and height are those of a window, which gets bands if it is not a portrait one.
    HeadlessOptions device;
    GameOptions game;
    /// The demonstration to open instead of the game.
    std::string demo;
    /// Runs before the first scene is loaded: the place to set preferences, or to add types and hooks.
    Callback<TypeRegistry&> prepare;
};

/// Plays the real game with no display, at 60 frames a second of a virtual clock. Points are pixels from the
/// top left of the window. To restart the game, destroy the driver and make another on the same data folder.
class Driver {
public:
    /// Starts the game and runs its first frame. Throws if the data folder or the first scene cannot be had.
    explicit Driver(const DriverOptions& options);
    /// Quits.
    ~Driver();

    /// While the game is paused only the clock moves.
    void Wait(double seconds);
    /// Runs frames until `condition` holds; false if it still does not after `limitSeconds`.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Press, a frame, release, a frame.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Key(const std::string& name);
    void Pause() { Send(LifeCycleEvent::Pause); }
    void Resume() { Send(LifeCycleEvent::Resume); }
    /// Pauses, quits and destroys the engine. After it, only `Seconds`, `Scene` and the `Take` calls work.
    void Quit();
    bool HasQuit() const { return !engine; }

    /// Every label and button on the screen, covered or not, in drawing order.
    std::vector<ScreenItem> Look();
    /// The topmost item whose path ends with the names in `path`, such as "buttonPlay" or
    /// "popupWin/textMoney"; other names may lie between them. Failing that, the topmost item inside such an
    /// object.
    std::optional<ScreenItem> Find(std::string_view path);
    /// What the first label at or inside `path` shows. Throws `KeyNotFoundError` if none can be seen.
    std::string Text(std::string_view path);
    /// Waits until a tap would reach a button at or inside `path` and it is at rest, and taps it. Throws
    /// `KeyNotFoundError`, naming what can be tapped, after `limitSeconds`.
    void Tap(std::string_view path, double limitSeconds = 30);
    /// The window as a player would see it.
    Pixels Shot();

    double Seconds() { return platform.GetClock().Seconds(); }
    const std::string& Scene() const { return scene; }
    /// The errors and exceptions logged, and the names of the clips started, since the last such call.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }

    HeadlessPlatform& GetPlatform() { return platform; }

private:
    void Step();
    /// Injects the event and runs a frame.
    void Send(InputEvent event);
    Vec2 ToScreen(Vec2 point);
    Rect ToWindow(const Rect& rect);

    std::mutex errorsLock;
    std::vector<std::string> errors;
    std::vector<std::string> sounds;
    std::string scene;
    LogSink log;

    PixelSize window;
    FolderLock folderLock;
    HeadlessPlatform platform;
    std::optional<Engine> engine;
};

}  // namespace Rungs
