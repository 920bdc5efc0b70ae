/*
 * Tests the desktop platform on an X display of its own: xdotool moves the window and makes input,
 * pushed SDL events feign losses, and pixels are read back from the screen or the renderer. Await
 * and Resize poll until an effect arrives, since the window system answers in its own time. Tests
 * that open a window declare the VirtualDisplay before the platform, so that it is there first and
 * goes last.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>

#include "platform/desktop/desktop_platform.h"
#include "tests/support/temp_folder.h"
#include "tests/support/virtual_display.h"

namespace Rungs {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct DesktopTest : testing::Test {
    DesktopTest() {
        // Keeps the display, driver and language of the machine out of the tests. LC_ALL would
        // override LC_MESSAGES, from which the first test expects the region "AT".
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LC_ALL"}) unsetenv(name);
        setenv("XDG_DATA_HOME", (home.Get() / "data").c_str(), 1);
        setenv("XDG_STATE_HOME", (home.Get() / "state").c_str(), 1);
        setenv("LC_MESSAGES", "de_AT.UTF-8", 1);
    }

    /// Passes over other events.
    template <class Event>
    static Event Await(Display& display, std::function<bool(const Event&)> wanted = {}) {
        // Events that are not wanted are dropped, so a test must await events in the order in
        // which they come. Just an empty queue sleeps: 3000 tries of 0.01 seconds make a limit of
        // about 30 seconds.
        for (int tries = 0; tries < 3000; ++tries) {
            const auto event = display.PollEvent();
            if (!event) display.Sleep(0.01);
            const Event* found = event ? std::get_if<Event>(&*event) : nullptr;
            if (found && (!wanted || wanted(*found))) return *found;
        }
        throw Error("The event did not come");
    }

    static void Xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0);
    }

    /// Moves the window under test to the top left of the screen, and gives it a size.
    static void Resize(Display& display, PixelSize size) {
        Xdotool("search --name 'Window under test' windowmove --sync %1 0 0 windowsize --sync %1 " +
                std::to_string(size.width) + " " + std::to_string(size.height));
        // The window that the renderer draws in.
        const auto current = [] {
            PixelSize pixels;
            SDL_GetWindowSizeInPixels(SDL_GL_GetCurrentWindow(), &pixels.width, &pixels.height);
            return pixels;
        };
        // SDL takes in the new size as events are polled, so the loop drains them while it waits.
        // They are lost to a later Await.
        for (int tries = 0; tries < 3000 && current() != size; ++tries) {
            while (display.PollEvent()) {
            }
            display.Sleep(0.01);
        }
    }

    // Reads the screen and not the renderer, so it also sees the bands and what is repainted
    // without a new frame.
    static Rgba Shown(int x, int y) { return VirtualDisplay::Capture({x, y, 1, 1}).At(0, 0); }

    TempFolder home;
};

TEST_F(DesktopTest, AWindowTakesInputAndQuitsOnASignal) {
    const VirtualDisplay server;
    DesktopPlatform platform("Window under test", "game");
    Display& display = platform.GetDisplay();
    EXPECT_EQ(display.NativeSize(), (PixelSize{360, 640}));
    EXPECT_EQ(platform.GetDevice().RegionCode(), "AT");

    // The portrait area is now 450 by 600 with a band of 275 on each side, and is drawn at half that.
    display.SetResolutionCap(PixelSize{225, 900});
    Xdotool(
        "search --name 'Window under test' windowmove %1 0 0 windowsize --sync %1 1000 600 windowfocus "
        "--sync %1");
    // The pointer is 375 - 275 = 100 pixels into the portrait area, which is 50 at half size.
    // Heights count from the bottom: 300 - 100 / 2 = 250. Button 3 of X is the right one, reported
    // as 1, and button 4 is a turn of the wheel upwards.
    Xdotool("mousemove 375 100 click 3 click 4 key Escape");
    const auto press =
        Await<PointerEvent>(display, [](auto& event) { return event.action == PointerAction::Press; });
    EXPECT_EQ(display.ScreenSize(), (PixelSize{225, 300}));
    EXPECT_NEAR(press.position.x, 50, 0.5);
    EXPECT_NEAR(press.position.y, 250, 0.5);
    EXPECT_EQ(press.button, 1);
    EXPECT_EQ(Await<WheelEvent>(display).notches, Vec2(0, 1));
    EXPECT_EQ(Await<KeyEvent>(display).key, "Escape");

    // The signal must arrive as an event instead of ending the process.
    std::raise(SIGTERM);
    EXPECT_EQ(Await<LifeCycleEvent>(display), LifeCycleEvent::Quit);
}

TEST_F(DesktopTest, AFrameThatTheRendererLosesIsDrawnWholeAgain) {
    const VirtualDisplay server;
    DesktopPlatform platform("Window under test", "game");
    Display& display = platform.GetDisplay();
    Renderer& renderer = platform.GetRenderer();
    const PixelSize size = display.ScreenSize();
    const PixelRect corner{0, 0, 2, 2};
    const TextureId picture = renderer.CreateTexture({1, 1});
    const Vertex cornerQuad[] = {{0, 0, {}, 0, 0}, {2, 0, {}, 1, 0}, {2, 2, {}, 1, 1}, {0, 2, {}, 0, 1}};
    const int quadIndices[] = {0, 1, 2, 0, 2, 3};
    renderer.BeginFrame(size, {200, 0, 0});
    renderer.Present();

    const struct {
        SDL_EventType event;
        RenderLoss loss;
        Rgba background, picture;
    } cases[] = {{SDL_RENDER_TARGETS_RESET, RenderLoss::Frame, {0, 200, 0}, {9, 9, 9}},
                 {SDL_RENDER_DEVICE_RESET, RenderLoss::Textures, {0, 0, 200}, {90, 90, 90}}};
    for (const auto& [event, loss, background, colour] : cases) {
        // Events left from before, and a loss they may have caused, must be gone, or they would be
        // mistaken for the one pushed below.
        while (display.PollEvent()) {
        }
        renderer.TakeLoss();
        SDL_Event lost{};
        lost.type = event;
        ASSERT_EQ(SDL_PushEvent(&lost), 1);
        while (display.PollEvent()) {
        }
        EXPECT_EQ(renderer.TakeLoss(), loss) << event;
        // Asked for a corner only, it draws the whole frame, for the rest of it is gone; and a texture that
        // was made again takes new pixels as before.
        renderer.UpdateTexture(picture, 0, 0, Pixels(1, 1, colour));
        renderer.BeginFrame(size, background, corner);
        renderer.DrawTriangles(picture, cornerQuad, quadIndices);
        renderer.Present();
        const Pixels shot = renderer.ReadPixels();
        // This pixel lies outside the corner asked for, so it has the new background only if the
        // whole frame was drawn. Each row has its own colours, so what an earlier frame left
        // cannot pass.
        EXPECT_EQ(shot.At(size.width - 1, size.height - 1), background) << event;
        EXPECT_EQ(shot.At(0, 0), colour) << event;
    }
}

TEST_F(DesktopTest, AResizeShowsTheFrameOnScreenOrItsBackgroundAndNeverAnOlderOne) {
    const VirtualDisplay server;
    DesktopPlatform platform("Window under test", "game");
    Display& display = platform.GetDisplay();
    Renderer& renderer = platform.GetRenderer();
    Resize(display, {450, 800});
    // Where a software renderer draws, the first two frames go into a texture, and the third straight into
    // the window, which then alone holds what is on screen.
    const Rgba old{200, 0, 0}, current{0, 200, 0};
    for (const Rgba colour : {old, old, current}) {
        renderer.BeginFrame(display.ScreenSize(), colour);
        renderer.Present();
    }
    EXPECT_EQ(Shown(200, 400), current);

    // The test draws no frame from here on, so whatever the screen shows after a resize was put
    // there by the platform itself.
    Resize(display, {480, 800});
    EXPECT_EQ(renderer.TakeLoss(), RenderLoss::Frame);
    EXPECT_EQ(Shown(200, 400), current);

    // Nor is the background forgotten with everything else when the graphics device is reset.
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    // Queued before the resize, so that the polling in Resize meets it.
    ASSERT_EQ(SDL_PushEvent(&reset), 1);
    Resize(display, {450, 800});
    EXPECT_EQ(renderer.TakeLoss(), RenderLoss::Textures);
    EXPECT_EQ(Shown(200, 400), current);
}

TEST_F(DesktopTest, TheBandsBesideTheScreenHaveTheColourAskedFor) {
    const VirtualDisplay server;
    DesktopPlatform platform("Window under test", "game");
    Display& display = platform.GetDisplay();
    Renderer& renderer = platform.GetRenderer();
    const Rgba bands{6, 31, 43}, background{0, 200, 0};
    renderer.SetBandColor(bands);
    // The portrait area is 450 by 600, between bands of 325.
    Resize(display, {1100, 600});
    renderer.BeginFrame(display.ScreenSize(), background);
    renderer.Present();
    // (1100 - 450) / 2 = 325, so the bands cover 0 to 324 and 775 to 1099, and the outermost
    // columns of both are checked. At a width of 900 they are 225 wide: 0 to 224 and 675 to 899.
    for (const int x : {0, 324, 775, 1099}) EXPECT_EQ(Shown(x, 300), bands) << x;
    EXPECT_EQ(Shown(550, 300), background);

    // A window that shrinks is repainted at once, before the next frame.
    Resize(display, {900, 600});
    for (const int x : {0, 224, 675, 899}) EXPECT_EQ(Shown(x, 300), bands) << x;
    EXPECT_EQ(Shown(450, 300), background);
}

TEST_F(DesktopTest, SaysWhyItCannotStart) {
    const auto start = [] { DesktopPlatform("Test", "game"); };
    const Path data = home.Get() / "data/game";
    // No VirtualDisplay exists in this test, so there is nothing to open a window on. The data
    // folder has been made by then all the same, closed to other users.
    EXPECT_THAT(start, ThrowsMessage<Error>(HasSubstr("no display")));
    EXPECT_EQ(std::filesystem::status(data).permissions(), std::filesystem::perms::owner_all);
    {
        // There is still no display, so the lock must be tried first for this message to come. The
        // braces release it before the folder is removed.
        const FolderLock firstLaunch(data);
        EXPECT_THAT(start, ThrowsMessage<Error>(HasSubstr("already running")));
    }
    // A folder can be removed this way only while it is empty, so the failed starts must have left
    // nothing in it.
    std::filesystem::remove(data);
    FileSystem::Disk().Write(data, "a file in the way");
    EXPECT_THAT(start, ThrowsMessage<Error>(HasSubstr(data.string())));
}

TEST_F(DesktopTest, TheLogFileStaysWithinItsCap) {
    const Path file = home.Get() / "logs/log.txt";
    const SystemClock clock;
    const LogFile log(file, clock, 200);
    // Older entries have to give way, for the last one must be there in full.
    for (int i = 0; i < 12; ++i) Log::Info("entry " + std::to_string(i));
    const std::string kept = FileSystem::Disk().Read(file).value();
    EXPECT_LE(kept.size(), 200u);
    EXPECT_THAT(kept, testing::EndsWith("info: entry 11\n"));
}

}  // namespace
}  // namespace Rungs
