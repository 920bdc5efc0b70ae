#pragma once

#include <string>
#include <string_view>

#include "presentation/window/window.h"

namespace Rungs::Brask::WindowSystem {

/// Finds windows by name, without regard to case. A window is either registered by its scene, or made on
/// first use from the template "Window/" plus its name in lower case, and then ends with the running scene.
class WindowManager final : public Component {
public:
    static constexpr std::string_view kRootFolderResource = "Window";

    /// Made on first use. Only the two `WhenSceneLoaded` operations need it.
    static Ref<WindowManager> Instance();

    /// A missing template is a logged error, and gives none.
    static Ref<Window> GetWindow(std::string_view name);
    static Ref<Window> OpenWindow(std::string_view name);
    static Ref<Window> OpenWindowImmediate(std::string_view name);
    /// Makes the window if need be, and closes it at once without events.
    static void PreLoadWindow(std::string_view name);
    /// These two never make a window.
    static void CloseWindow(std::string_view name);
    static void CloseWindowImmediate(std::string_view name);

    /// False when a live window has the name already.
    static bool RegisterWindow(std::string_view name, Ref<Window> window);
    static bool IsHasWindowInstance(std::string_view name);
    /// Those that are opening or open.
    static int CountWindowOpen();
    static int CountWindowOpen(std::string_view ignoreWindow);

    /// Opens the window `delay` seconds after the next scene has loaded. Only the latest call counts.
    static void OpenWindowWhenSceneLoaded(std::string name, float delay = 0,
                                          bool delayIgnoreTimeScale = true);
    static void OpenWindowImmediateWhenSceneLoaded(std::string name, float delay = 0,
                                                   bool delayIgnoreTimeScale = true);

    void OnCreate() override;
};

/// Registers a window of the scene when it is created.
class AddToWindowManagerRuntime final : public Component {
public:
    /// Takes the window and the name of its own object; a file that leaves them out gets the same.
    void Reset();

    /// Before the window, whose first action may deactivate the object.
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override { WindowManager::RegisterWindow(windowName, window); }
    void Fields(FieldList& fields) override;

private:
    std::string windowName;
    Ref<Window> window;
};

/// The manager's operations for stored listeners, whose argument is the window's name.
class WindowManagerMethodShortcut final : public Component {
public:
    void OpenWindow(const std::string& name) { WindowManager::OpenWindow(name); }
    void CloseWindow(const std::string& name) { WindowManager::CloseWindow(name); }
};

}  // namespace Rungs::Brask::WindowSystem
