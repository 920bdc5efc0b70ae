/*
 * Runs the game on a headless platform inside a virtual window. Input goes through `Send`, which
 * injects one event and calls `Step`; `Step` advances the clock by a frame and gives the engine a
 * turn. Callers use window pixels counted from the top left, while the engine's screen covers only
 * the portrait area and counts up from the bottom, so points and rectangles are converted on the
 * way in and out. Callbacks meanwhile collect errors, sounds and the scene's name.
 */
#include "tools/drive/driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "demos/catalogue.h"
#include "demos/register.h"
#include "engine/assets/scenes.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/device/main_loop.h"
#include "engine/device/screen.h"
#include "platform/headless/headless_display.h"
#include "platform/image_codec.h"
#include "platform/renderer.h"

namespace Rungs {
namespace {

constexpr double kFramesPerSecond = 60;

std::int64_t FramesIn(double seconds) {
    return std::llround(seconds * kFramesPerSecond);
}

}  // namespace

// Members are built in the order of their declaration: the folder is locked before the platform is
// made, and unlocked only after the engine and the platform are gone.
Driver::Driver(const DriverOptions& options)
    : log([this](LogKind kind, std::string_view text) {
          std::fputs(Log::Line(kind, text).c_str(), stderr);
          const std::lock_guard lock(errorsLock);
          if (kind == LogKind::Error || kind == LogKind::Exception) errors.emplace_back(text);
      }),
      window{options.device.width, options.device.height},
      folderLock(options.device.dataFolder),
      platform(options.device) {
    const PixelRect area = PortraitArea(window);
    // The engine gets a display of just the portrait area; the bands exist only in `Shot`.
    platform.FakeDisplay().Resize({area.width, area.height});

    const bool isDemo = !options.demo.empty();
    std::vector assetFolders{Platform::SharedFolder() / "assets"};
    if (isDemo) assetFolders.push_back(Platform::SharedFolder() / "demo-assets");
    const auto registerTypes = [&](TypeRegistry& types) {
        RegisterGame(types, options.game);
        if (isDemo) RegisterDemos(types);
        // Called last, so it finds the types of the game and the demos already registered.
        options.prepare(types);
    };
    engine.emplace(platform, registerTypes, std::move(assetFolders));

    // Added before the start, so that the first scene and its sounds are noted too.
    Audio::OnClipStarted().Add([this](const AudioClip& clip) { sounds.push_back(clip.Name()); });
    Scenes::OnLoaded().Add([this](const std::string& name) { scene = name; });
    engine->Start(isDemo ? DemoScene(options.demo) : kFirstScene);
    engine->RunFrame();
}

Driver::~Driver() {
    Quit();
}

void Driver::Quit() {
    // Does nothing the second time, so the destructor may follow an explicit call.
    if (engine) engine->Quit();
    engine.reset();
}

void Driver::Step() {
    // Input and waiting end up here, so after `Quit` they throw instead of using a destroyed
    // engine.
    if (!engine) throw InvalidOperationError("The game has quit");
    platform.GetClock().Advance(1 / kFramesPerSecond);
    RunTurn(*engine);
}

void Driver::Send(InputEvent event) {
    platform.Inject(std::move(event));
    Step();
}

void Driver::Wait(double seconds) {
    for (std::int64_t left = FramesIn(seconds); left > 0; --left) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the limit: one that already holds costs no frame, and a limit
    // of one second allows 60 frames and 61 tests.
    for (std::int64_t left = FramesIn(limitSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Tap(Vec2 point) {
    // Equal points and no time give no moves, leaving the press and the release.
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Send(PointerEvent{PointerAction::Press, ToScreen(from)});
    // The comparison counts as 1, so even a drag of zero seconds sends one move, straight to `to`.
    // One of 0.1 seconds sends 6, and takes 8 frames with the press and the release.
    const std::int64_t moves = std::max<std::int64_t>(FramesIn(seconds), from != to);
    for (std::int64_t move = 1; move <= moves; ++move)
        Send(PointerEvent{PointerAction::Move,
                          ToScreen(from + (to - from) * (static_cast<float>(move) / moves))});
    Send(PointerEvent{PointerAction::Release, ToScreen(to)});
}

void Driver::Key(const std::string& name) {
    Send(KeyEvent{name, true});
    Send(KeyEvent{name, false});
}

std::vector<ScreenItem> Driver::Look() {
    std::vector<ScreenItem> items = VisibleItems();
    for (ScreenItem& item : items) {
        item.rect = ToWindow(item.rect);
        item.textRect = ToWindow(item.textRect);
        if (item.backing) item.backing = ToWindow(*item.backing);
    }
    return items;
}

Pixels Driver::Shot() {
    Pixels shot(window.width, window.height, kBandColor);
    Pixels frame = platform.GetRenderer().ReadPixels();
    // With no picture to read, the result is the band colour throughout.
    if (frame.data.empty()) return shot;
    const PixelRect area = PortraitArea(window);
    // Scaled to the area's size first, so that the rows below fit one to one.
    frame = Resized(std::move(frame), {area.width, area.height});
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&frame.At(0, y), area.width, &shot.At(area.x, area.y + y));
    return shot;
}

std::vector<std::string> Driver::TakeErrors() {
    const std::lock_guard lock(errorsLock);
    // The lock is the one the log callback takes, so no error is lost between reading the list and
    // emptying it.
    return std::exchange(errors, {});
}

// For an area of 300 by 600 at x 200, y 0, and a screen of the same size, the window's (350, 0)
// becomes (150, 600).
Vec2 Driver::ToScreen(Vec2 point) {
    const PixelRect area = PortraitArea(window);
    return {(point.x - area.x) * Screen::Width() / area.width,
            (area.y + area.height - point.y) * Screen::Height() / area.height};
}

// The reverse of `ToScreen`. The upper edge gives the window's y, since rows count downwards: with
// that same area, a box of 50 by 30 at (10, 20) has its top at 50 and lands at (210, 550).
Rect Driver::ToWindow(const Rect& rect) {
    const PixelRect area = PortraitArea(window);
    const Vec2 scale = Vec2(area.width, area.height) / Vec2(Screen::Width(), Screen::Height());
    return {area.x + rect.x * scale.x, area.y + area.height - rect.Max().y * scale.y, rect.width * scale.x,
            rect.height * scale.y};
}

}  // namespace Rungs
