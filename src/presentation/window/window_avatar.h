#pragma once

#include "presentation/window/window.h"

namespace Rungs::Brask::WindowSystem {

/// Stands for another window, which carries out its requests. From its first request on, the avatar raises
/// that window's events as its own and takes over its state with each; it never learns of silent changes.
class WindowAvatar final : public Window {
public:
    SceneObject& GetWindowObject() const override { return originalWindow->Object(); }
    void OpenWithOption(const OpenOption& option) override { Original().OpenWithOption(option); }
    void CloseWithOption(const CloseOption& option) override { Original().CloseWithOption(option); }

    using Window::SetWindowState;
    void SetWindowState(WindowState previous, WindowState state);

    void Fields(FieldList& fields) override;

private:
    /// The backing window, listened to from the first call on.
    Window& Original();
    void Mirror(WindowEngineEvent& event, WindowState announced);

    Ref<Window> originalWindow;
    bool initialized = false;
};

}  // namespace Rungs::Brask::WindowSystem
