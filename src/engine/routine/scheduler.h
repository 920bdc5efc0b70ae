#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace Rungs {

/// Owns the started routines and steps them in the order they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void Resume(WaitPoint point);

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace Rungs
