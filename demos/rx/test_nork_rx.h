#pragma once

#include "engine/core/scene_object.h"
#include "rx/handle/disposables.h"
#include "rx/stream/variable_rx.h"

namespace Rungs::Brask::RxSystem::Examples {

/// Shows the runner, streams and wait tokens at work, as lines in the log. The mouse buttons run an action
/// now and a second later, the key 2 emits a stream, and the key 3 races a token against its time-out.
class TestNorkRx final : public Component {
public:
    void LogDelay();
    /// One worker emits to ten thousand observers while another unsubscribes; neither blocks the other.
    void TestDeadLock();
    /// Awaits a token that ten workers try to set. Nine of them are refused, with an error each.
    void Haha() { StartRoutine(AwaitWorkers()); }

    void OnFirstFrame() override;
    void OnFrame() override;
    void Fields(FieldList& fields) override;

    FloatRx hp;

private:
    void OnTimeout();
    void TestWaitTokenTimeout();
    static Routine AwaitWorkers();

    Ref<SceneObject> keyObject;
    Subject<> onTimeOut;
    Disposables disposables;
};

}  // namespace Rungs::Brask::RxSystem::Examples
