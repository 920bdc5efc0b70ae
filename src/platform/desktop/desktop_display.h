#pragma once

#include <vector>

#include "platform/display.h"
#include "platform/sdl/sdl_renderer.h"

union SDL_Event;

namespace Rungs {

/// A resizable window. Minimising it pauses the game; closing it, SIGINT and SIGTERM quit.
class DesktopDisplay : public Display {
public:
    /// Throws, with a message for the player, if there is no display.
    explicit DesktopDisplay(const char* title);

    Renderer& GetRenderer() { return renderer; }
    void SetIcon(const Pixels& icon);

    PixelSize NativeSize() const override;
    int RefreshRate() const override;
    bool SleepAllowed() const override;
    void SetSleepAllowed(bool allowed) override;
    std::optional<InputEvent> PollEvent() override;
    void Sleep(double seconds) override;

private:
    /// Sets SDL's hints, which it reads only as it starts.
    struct Preparation {
        explicit Preparation(const char* title);
    };

    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> OnWindowEvent(int kind);
    PointerEvent FromFinger(const SDL_Event& event);
    Vec2 WindowSize() const;
    /// From a point of the window, in its own units.
    Vec2 ToScreen(Vec2 point) const;

    Preparation preparation;
    SdlVideo video;
    SdlHandle<SDL_Window> window;
    SdlRenderer renderer;
    bool minimised = false;
    /// A finger's pointer number is its place here, plus one.
    std::vector<std::optional<std::int64_t>> fingers;
};

}  // namespace Rungs
