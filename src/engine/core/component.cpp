/*
 * Brings a component's hooks into line with its state. Whatever changes that state ends in
 * CatchUp, which compares what should hold with what has been told to the component and calls the
 * hooks that are owed. The stage only moves forward, which keeps creation and destruction hooks to
 * one call each.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/routine/scheduler.h"

namespace Rungs {

Transform& Component::GetTransform() const {
    return object->GetTransform();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    CatchUp();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying || !object->IsActiveInScene()) {
        Log::Error("A routine cannot start on the inactive object " + object->Path());
        return {};
    }
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
    // The list is emptied first, so that stopping a routine cannot disturb the loop.
    for (const RoutineHandle& routine : std::exchange(routines, {})) StopRoutine(routine);
}

void Component::CatchUp() {
    if (stage == Stage::Added && !dying && object->IsActiveInScene()) {
        stage = Stage::Created;
        RunHook(&Component::OnCreate);
    }
    // Worked out after OnCreate, which may itself have disabled the component or deactivated the
    // object.
    const bool shouldRun = enabled && !dying && object->IsActiveInScene();
    if (running == shouldRun) return;
    // Set before the hook runs, so a nested CatchUp compares against the new state and does not
    // repeat the hook.
    running = shouldRun;
    if (running && stage == Stage::Created) Engine::Current().GetWorld().AwaitFirstFrame(*this);
    RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::NotifyDestroyed() {
    // A deactivation further up the stack may not have reached this component yet.
    CatchUp();
    const Stage reached = std::exchange(stage, Stage::Destroyed);
    // A component still in the Added stage never had OnCreate, so it gets no OnDestroy.
    if (reached == Stage::Created || reached == Stage::Started) RunHook(&Component::OnDestroy);
}

void Component::LogFailure() const {
    Log::CurrentException(object->Path());
}

}  // namespace Rungs
