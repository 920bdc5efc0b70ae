#pragma once

#include "engine/stored/event_list.h"
#include "presentation/window/window_options.h"

namespace Rungs::Brask::WindowSystem {

class Window;

/// Made anew for each event, and shared by that event's listeners.
struct WindowEventData {
    static WindowEventData CloneEventData(const WindowEventData& data, Ref<Window> newWindow) {
        return {std::move(newWindow), data.parameters};
    }

    Ref<Window> window;
    WindowParameters parameters;
};

using WindowEngineEvent = EventList<WindowEventData&>;

/// Listeners that stay until they are removed.
class WindowEvents {
public:
    /// The object is active by now, and the animation about to start.
    WindowEngineEvent& OnOpen() { return onOpen; }
    WindowEngineEvent& OnOpened() { return onOpened; }
    WindowEngineEvent& OnClose() { return onClose; }
    /// The object has been deactivated by now, if it is going to be.
    WindowEngineEvent& OnClosed() { return onClosed; }

    void Fields(FieldList& fields);

private:
    WindowEngineEvent onOpen, onOpened, onClose, onClosed;
};

/// Each list is called after the lasting listeners of its event, and is then cleared, together with whatever
/// those calls added to it.
struct WindowEventsOnce {
    CallbackList<WindowEventData&> OnOpen, OnOpened, OnClose, OnClosed;
};

}  // namespace Rungs::Brask::WindowSystem
