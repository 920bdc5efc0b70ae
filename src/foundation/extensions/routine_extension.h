#pragma once

#include "engine/core/component.h"

namespace Rungs {

namespace RoutineExtension {

inline void StopIfNotNull(const RoutineHandle& routine, Component& host) {
    if (routine) host.StopRoutine(routine);
}

}  // namespace RoutineExtension

namespace BehaviourExtension {

/// Calls `action` after `time` seconds, from a routine of `host`: inside this call for exactly 0, and in the
/// next frame for a negative time.
RoutineHandle StartTimer(Component& host, float time, Callback<> action, bool realTime);

}  // namespace BehaviourExtension

}  // namespace Rungs
