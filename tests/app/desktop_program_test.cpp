/*
 * Starts the program twice while its data folder is locked, first without a display and then with
 * a virtual one. Both starts must fail with the same line on standard error, and the second must
 * also hold a box open until a key dismisses it. `Run` blocks meanwhile, so a second thread plays
 * the player.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/desktop_program.h"
#include "platform/folder_lock.h"
#include "tests/support/temp_folder.h"
#include "tests/support/virtual_display.h"

namespace Rungs {
namespace {

using namespace std::chrono_literals;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(DesktopProgram, AStartThatIsRefusedSaysWhyOnStandardErrorAndWhereThereIsADisplayInABox) {
    // A display inherited from the surroundings would bring up a box in the first half, with
    // nobody to dismiss it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    const TempFolder home;
    setenv("XDG_DATA_HOME", (home.Get() / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (home.Get() / "state").c_str(), 1);
    // Held to the end of the test, so both runs find the folder in use.
    const FolderLock firstLaunch(home.Get() / "data/game");
    const DesktopProgram program{.title = "Second Launch", .folderName = "game"};
    const std::string line =
        "Second Launch: The game is already running: " + (home.Get() / "data/game").string() + " is in use\n";

    CaptureStderr();
    EXPECT_EQ(Rungs::Run(program), EXIT_FAILURE);
    EXPECT_EQ(GetCapturedStderr(), line);

    const VirtualDisplay server;
    // Taken before the start, so that a window not in this list must be the box.
    const std::vector<std::string> before = VirtualDisplay::TopWindows();
    std::atomic<bool> running = true;
    std::string box;
    // The player, who waits for a box to come up and dismisses it.
    std::thread player([&] {
        // 500 tries of 20 ms give the box about 10 seconds.
        for (int tries = 0; tries < 500 && box.empty(); ++tries) {
            for (const std::string& window : VirtualDisplay::TopWindows()) {
                if (std::ranges::find(before, window) == before.end()) box = window;
            }
            if (box.empty()) std::this_thread::sleep_for(20ms);
        }
        if (box.empty()) return;
        std::this_thread::sleep_for(200ms);
        // `running` is cleared only after `Run` returns, so it shows whether the box is still
        // holding the program.
        EXPECT_TRUE(running) << "the box did not wait for the player";
        EXPECT_EQ(std::system(("xdotool key --window " + box + " Return").c_str()), 0);
    });
    CaptureStderr();
    EXPECT_EQ(Rungs::Run(program), EXIT_FAILURE);
    running = false;
    // The join must come before `box` is read, as the thread writes it without a lock.
    player.join();
    EXPECT_FALSE(box.empty()) << "no box came up";
    EXPECT_THAT(GetCapturedStderr(), testing::StartsWith(line));
}

}  // namespace
}  // namespace Rungs
