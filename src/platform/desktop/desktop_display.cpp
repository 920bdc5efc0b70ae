/*
 * Opens the game's window through SDL and turns SDL's events into the game's own. PollEvent()
 * takes events from SDL's queue and Translate() sorts them, passing window events to
 * OnWindowEvent() and touches to FromFinger(). Some events only concern the renderer and yield
 * nothing to the caller. Every pointer position goes through ToScreen(), which uses the same
 * portrait area as NativeSize().
 */
#include "platform/desktop/desktop_display.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "base/core/error.h"
#include "platform/desktop/user_environment.h"

namespace Rungs {
namespace {

constexpr int kUsualRefreshRate = 60;

// Picks the largest 9:16 window that fits, in whole units. With 1920 by 1080 usable, the unit is
// min(1080 * 9 / 10 / 16 = 60, 1920 / 9 = 213, 120) = 60, which gives 540 by 960. The initial
// value of the rectangle serves if SDL cannot tell the bounds.
SdlHandle<SDL_Window> OpenWindow(const char* title) {
    SDL_Rect room{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &room);
    // A tenth is left for the title bar.
    const int unit = std::max(1, std::min({room.h * 9 / 10 / 16, room.w / 9, 120}));
    return Own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, unit * 9, unit * 16,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               "Cannot open a window");
}

// Maps SDL's buttons to the game's numbers, where right comes before middle. Further buttons give
// nothing, and Translate() then drops the event.
std::optional<int> ButtonNumber(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

}  // namespace

DesktopDisplay::Preparation::Preparation(const char* title) {
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string drivers = UserEnvironment::VideoDrivers();
    if (drivers.empty()) throw Error("There is no display to open a window on");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SDL_SetHint(SDL_HINT_APP_NAME, title);
    // SDL turns the screen saver off by default; this leaves it on until SetSleepAllowed(false).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// The order of the members matters: the hints are set before the video member and the window are
// made.
DesktopDisplay::DesktopDisplay(const char* title)
    : preparation(title), window(OpenWindow(title)), renderer(*window) {
    // SDL may start text input by itself, but only key events are used here.
    SDL_StopTextInput();
}

void DesktopDisplay::SetIcon(const Pixels& icon) {
    SDL_SetWindowIcon(window.get(), SurfaceOver(icon).get());
}

PixelSize DesktopDisplay::NativeSize() const {
    const PixelRect area = PortraitArea(renderer.OutputSize());
    return {area.width, area.height};
}

int DesktopDisplay::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // SDL reports 0 for an unknown rate, and the zeroed mode covers a failed query.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

bool DesktopDisplay::SleepAllowed() const {
    return SDL_IsScreenSaverEnabled();
}

void DesktopDisplay::SetSleepAllowed(bool allowed) {
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void DesktopDisplay::Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::optional<InputEvent> DesktopDisplay::PollEvent() {
    SDL_Event event;
    // Events without a translation are skipped in the loop, so an empty result means that the
    // queue is empty, not that one event was of no interest.
    while (SDL_PollEvent(&event)) {
        if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
}

std::optional<InputEvent> DesktopDisplay::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return LifeCycleEvent::Quit;
        case SDL_WINDOWEVENT:
            return OnWindowEvent(event.window.event);
        case SDL_RENDER_TARGETS_RESET:
            // Here only the contents of render targets are lost; after a device reset the textures
            // themselves are, hence the two separate calls.
            renderer.LoseFrame();
            return std::nullopt;
        case SDL_RENDER_DEVICE_RESET:
            renderer.LoseDevice();
            return std::nullopt;
        case SDL_MOUSEMOTION:
            return PointerEvent{PointerAction::Move, ToScreen({event.motion.x, event.motion.y})};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto button = ButtonNumber(event.button.button);
            if (!button) return std::nullopt;
            return PointerEvent{
                event.button.state == SDL_PRESSED ? PointerAction::Press : PointerAction::Release,
                ToScreen({event.button.x, event.button.y}), PointerEvent::kMouse, *button};
        }
        case SDL_MOUSEWHEEL:
            return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Fingers on a touch pad move the mouse.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
            return FromFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A key held down gives one press and one release.
            if (event.key.repeat) return std::nullopt;
            return KeyEvent{SDL_GetKeyName(event.key.keysym.sym), event.key.state == SDL_PRESSED};
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> DesktopDisplay::OnWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            renderer.Repaint();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag lets only real changes through: maximising a window that was not minimised
            // sends no Resume, and a repeated minimise sends no second Pause.
            if (!std::exchange(minimised, true)) return LifeCycleEvent::Pause;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(minimised, false)) return LifeCycleEvent::Resume;
            break;
    }
    return std::nullopt;
}

// Gives a finger the place it already holds, else the first free one, else a new one at the end.
PointerEvent DesktopDisplay::FromFinger(const SDL_Event& event) {
    auto place = std::ranges::find(fingers, std::optional(event.tfinger.fingerId));
    if (place == fingers.end()) place = std::ranges::find(fingers, std::optional<std::int64_t>());
    if (place == fingers.end()) place = fingers.emplace(fingers.end());
    *place = event.tfinger.fingerId;
    // The place is emptied, not erased, so other fingers keep their numbers. If fingers 1 and 2
    // are down and 1 lifts, the other stays 2 and the next to touch becomes 1.
    if (event.type == SDL_FINGERUP) place->reset();

    const PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Press
                                 : event.type == SDL_FINGERUP ? PointerAction::Release
                                                              : PointerAction::Move;
    // SDL gives finger positions as shares of the window, from 0 to 1; scaling makes them window
    // units, as for the mouse.
    return {action, ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * WindowSize()),
            static_cast<int>(place - fingers.begin()) + 1};
}

Vec2 DesktopDisplay::WindowSize() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {width, height};
}

// Goes from window units to output pixels, which differ on high-density displays, then to a share
// of the portrait area, then to the drawing size with y pointing up. Points beside the area are
// not clamped: in a 1600 by 900 output it starts at x = 462, so a click left of that gives a
// negative x.
Vec2 DesktopDisplay::ToScreen(Vec2 point) const {
    const PixelSize output = renderer.OutputSize(), screen = ScreenSize();
    const PixelRect area = PortraitArea(output);
    // The half aims at the middle of the pixel: with window, output and screen all 540 by 960,
    // point (0, 0) becomes (0.5, 959.5).
    const Vec2 pixel = (point + 0.5f) / WindowSize() * Vec2(output.width, output.height);
    const Vec2 share = (pixel - Vec2(area.x, area.y)) / Vec2(area.width, area.height);
    return {share.x * screen.width, (1 - share.y) * screen.height};
}

}  // namespace Rungs
