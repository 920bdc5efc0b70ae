/*
 * Passes requests on to the backing window and replays its four events on the avatar. Each
 * forwarded request goes through one accessor, which hooks up the listeners.
 */
#include "presentation/window/window_avatar.h"

#include "engine/essentials.h"

namespace Rungs::Brask::WindowSystem {

void WindowAvatar::SetWindowState(WindowState previous, WindowState state) {
    SetPreWindowState(previous);
    SetWindowState(state);
}

Window& WindowAvatar::Original() {
    WindowEvents& events = originalWindow->GetWindowEvents();
    // Later requests must not add the listeners again, or each event would be raised twice.
    if (!std::exchange(initialized, true)) {
        Mirror(events.OnOpen(), WindowState::Opening);
        Mirror(events.OnOpened(), WindowState::Opened);
        Mirror(events.OnClose(), WindowState::Closing);
        Mirror(events.OnClosed(), WindowState::Closed);
    }
    return *originalWindow;
}

void WindowAvatar::Mirror(WindowEngineEvent& event, WindowState announced) {
    const auto repeat = [this, announced](WindowEventData& data) {
        // Copied before the event is raised, so the avatar's own listeners already see the new
        // state.
        SetWindowState(originalWindow->PreWindowState(), originalWindow->GetWindowState());
        Raise(announced, data);
    };
    event.AddListener({this, repeat});
}

void WindowAvatar::Fields(FieldList& fields) {
    Window::Fields(fields);
    fields("originalWindow", originalWindow);
}

}  // namespace Rungs::Brask::WindowSystem
