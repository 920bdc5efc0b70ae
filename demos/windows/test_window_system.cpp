/*
 * Logs the frame number at creation, at the first frame and one frame after creation, so that
 * their order can be compared, then polls a key to open a window.
 */
#include "demos/windows/test_window_system.h"

#include "engine/essentials.h"
#include "engine/input/input.h"
#include "presentation/window/window_manager.h"

namespace Rungs::Brask::WindowSystem::Demo {
namespace {

void LogFrame(const std::string& moment) {
    Log::Info(moment + ": frame " + std::to_string(Time::FrameNumber()));
}

Routine LogNextFrame() {
    co_await NextFrame();
    LogFrame("One frame after creation");
}

}  // namespace

void TestWindowSystem::OnCreate() {
    LogFrame("Created");
    // The routine waits for the next frame before it logs, so its line can be set against the one
    // from OnFirstFrame.
    StartRoutine(LogNextFrame());
}

void TestWindowSystem::OnFirstFrame() {
    LogFrame("First frame");
}

void TestWindowSystem::OnFrame() {
    if (Input::WasKeyPressed("1")) WindowManager::OpenWindow("Hello");
}

}  // namespace Rungs::Brask::WindowSystem::Demo
