/*
 * Runs a callback after a delay, through a coroutine started on the host component.
 */
#include "foundation/extensions/routine_extension.h"

#include "engine/routine/waits.h"

namespace Rungs::BehaviourExtension {
namespace {

// Takes its arguments by value, because the coroutine can outlive the call to StartTimer.
Routine CallAfter(float time, Callback<> action, bool realTime) {
    if (time != 0) co_await Seconds(time, realTime);
    action();
}

}  // namespace

RoutineHandle StartTimer(Component& host, float time, Callback<> action, bool realTime) {
    return host.StartRoutine(CallAfter(time, std::move(action), realTime));
}

}  // namespace Rungs::BehaviourExtension
