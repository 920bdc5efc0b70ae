#pragma once

#include <string>

#include "engine/stored/event_list.h"
#include "rx/stream/subject.h"

namespace Rungs::Brask::SceneTransitionerSystem {

/// Its argument is the scene's name.
using LoadEvent = EventList<const std::string&>;
using ProgressEvent = EventList<float>;

/// The lasting listeners of one loading screen.
struct SceneTransitionerEvent {
    void Fields(FieldList& fields);

    LoadEvent onLoadStart, onLoadDone, onTransitionEnd;
    ProgressEvent onProgressChanged;
};

/// The same four events as lists in which one callback's exception does not keep the next from running.
struct TransitionCallbacks {
    CallbackList<const std::string&> onLoadStart, onLoadDone, onTransitionEnd;
    CallbackList<float> onProgressChanged;
};

/// Each list is cleared once it has been called.
struct SceneTransitionerEventOnce : TransitionCallbacks {};

/// The lasting listeners of all loading screens.
struct SceneTransitionerSharedEvent : TransitionCallbacks {
    /// When a loading screen starts to open.
    RxSystem::Subject<std::string> onTransitionStart;
};

}  // namespace Rungs::Brask::SceneTransitionerSystem
