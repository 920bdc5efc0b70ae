#pragma once

#include "engine/core/scene_object.h"
#include "presentation/window/window.h"
#include "presentation/window/window_manager.h"

namespace Rungs::UI {

using Brask::WindowSystem::Window;
using Brask::WindowSystem::WindowEventData;

/// The base of every popup: turns its window's four events into hooks.
class PopupBase : public Component {
public:
    Window& GetWindow() const { return *window; }

    void OnWindowOpenedEvent(Callback<> action) { actionOpen = std::move(action); }
    void OnWindowClosedEvent(Callback<> action) { actionClose = std::move(action); }

    void Fields(FieldList& fields) override;
    /// An override must call this.
    void OnCreate() override;

    /// Run each time the popup has opened or closed, until they are replaced.
    Callback<> actionOpen, actionClose;

protected:
    PopupBase() = default;

    /// The popup of a window of the registry, which is made on first use.
    template <class Popup>
    static Ref<Popup> OfWindow(std::string_view name) {
        return Brask::WindowSystem::WindowManager::GetWindow(name)->GetComponent<Popup>();
    }

    virtual void OnWindowOpen(WindowEventData& /*data*/) {}
    virtual void OnWindowOpened(WindowEventData& /*data*/) { actionOpen(); }
    virtual void OnWindowClose(WindowEventData& /*data*/) {}
    virtual void OnWindowClosed(WindowEventData& /*data*/) { actionClose(); }

private:
    Ref<Window> window;
};

}  // namespace Rungs::UI
