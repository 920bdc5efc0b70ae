/*
 * Carries work from any thread to the main thread through lists in one shared state. Callers
 * append under the lock; the component's `OnFrame` takes the lists out and runs them without it,
 * first the posted actions, then the delayed ones, then `onUpdate`. `AutoInitialize` must have
 * made the component before anything queued can run. Separately, each scene load disposes the
 * registered handles whose owners are gone.
 */
#include "rx/runner/nork_rx.h"

#include <list>
#include <thread>
#include <unordered_map>

#include "base/core/error.h"
#include "engine/assets/scenes.h"
#include "engine/core/scene_object.h"
#include "engine/core/slot.h"
#include "rx/runner/delay_action.h"

namespace Rungs {

using Brask::RxSystem::DelayAction;
using Brask::RxSystem::DisposablePtr;
using Brask::RxSystem::Subject;

struct NorkRx::State {
    /// Work that never ran may own something whose destructor comes back here, so it goes first.
    ~State() {
        Take(listActionExecuteInMainThread);
        Take(listDelayActionExecuteInMainThread);
        Take(armedActions);
    }

    // Callers run or destroy the returned list after the lock is released, so a callback or its
    // destructor may post new work without deadlock.
    template <class List>
    List Take(List& list) {
        const std::lock_guard lock(objectLock);
        return std::exchange(list, {});
    }

    // The default id matches no running thread, which keeps `IsMainThread` false until `OnCreate`
    // stores the real one.
    std::atomic<std::thread::id> mainThread;
    std::atomic<float> time = 0, unscaledTime = 0;

    /// Guards the four members below it, and is never held across a call to anybody else's code.
    std::mutex objectLock;
    Ref<NorkRx> instance;
    std::vector<Callback<>> listActionExecuteInMainThread;
    std::list<DelayAction> listDelayActionExecuteInMainThread;
    std::unordered_map<DisposablePtr, Ref<const Referable>> dictDisposableWhenObjectDestroyed;

    /// The delayed actions whose time is running. Main thread only.
    std::list<DelayAction> armedActions;
    Subject<> onUpdate, onAppQuit;
    Subject<bool> onAppPause;
};

NorkRx::State& NorkRx::Shared() {
    return Slot<State>();
}

Ref<NorkRx> NorkRx::Instance() {
    const std::lock_guard lock(Shared().objectLock);
    return Shared().instance;
}

bool NorkRx::IsMainThread() {
    return Shared().mainThread.load() == std::this_thread::get_id();
}

void NorkRx::RunAction(Callback<> action) {
    // On the main thread the action runs ahead of those that other threads have queued but the
    // runner has not yet reached.
    if (IsMainThread()) {
        Guarded(action);
        return;
    }
    const std::lock_guard lock(Shared().objectLock);
    Shared().listActionExecuteInMainThread.push_back(std::move(action));
}

void NorkRx::RunActionDelay(Callback<> action, float delayTime, bool useUnscaledTime) {
    // Off the main thread even a delay of 0 goes through the delayed list, and so takes one pass
    // to be armed and another to run.
    if (delayTime <= 0 && IsMainThread()) return RunAction(std::move(action));
    const std::lock_guard lock(Shared().objectLock);
    Shared().listDelayActionExecuteInMainThread.emplace_back(std::move(action), delayTime, useUnscaledTime);
}

RoutineHandle NorkRx::RunRoutine(Routine routine) {
    if (const Ref<NorkRx> runner = Instance(); !runner) {
        // The token is dropped and the caller gets an empty handle, so a routine started this way
        // cannot be stopped through it.
        RunRoutineAsync(std::move(routine));
    } else if (IsMainThread()) {
        return runner->StartRoutine(std::move(routine));
    } else {
        Log::Error("Only call RunRoutine in main thread, use RunRoutineAsync instead");
    }
    return {};
}

WaitToken<RoutineHandle> NorkRx::RunRoutineAsync(Routine routine) {
    return RunFunc(
        [routine = std::move(routine)]() mutable { return Instance()->StartRoutine(std::move(routine)); });
}

void NorkRx::StopRunRoutine(const RoutineHandle& routine) {
    if (!routine) return;
    // Going through `RunAction` keeps the order for one posting thread: a stop posted after a
    // start is carried out after it.
    RunAction([routine] {
        if (const Ref<NorkRx> runner = Instance()) runner->StopRoutine(routine);
    });
}

// The map shares ownership of the handle until it is cancelled or disposed. An owner that is null
// from the start counts as gone at the next scene load.
void NorkRx::DisposeWhenObjectDestroyed(DisposablePtr handle, Ref<const Referable> owner) {
    if (!handle) throw ArgumentError("The handle to register is null");
    const std::lock_guard lock(Shared().objectLock);
    if (!Shared().dictDisposableWhenObjectDestroyed.try_emplace(std::move(handle), std::move(owner)).second) {
        throw DuplicateKeyError("The handle is already registered");
    }
}

void NorkRx::CancelDisposeWhenObjectDestroyed(const DisposablePtr& handle) {
    if (!handle) throw ArgumentError("The handle to cancel is null");
    const std::lock_guard lock(Shared().objectLock);
    Shared().dictDisposableWhenObjectDestroyed.erase(handle);
}

float NorkRx::time() {
    return Shared().time;
}

float NorkRx::unscaledTime() {
    return Shared().unscaledTime;
}

Subject<>& NorkRx::onUpdate() {
    return Shared().onUpdate;
}

Subject<bool>& NorkRx::onAppPause() {
    return Shared().onAppPause;
}

Subject<>& NorkRx::onAppQuit() {
    return Shared().onAppQuit;
}

void NorkRx::AutoInitialize() {
    const Ref<SceneObject> object = SceneObject::Create("NorkRx");
    const Ref<NorkRx> runner = object->AddComponent<NorkRx>();
    object->KeepAcrossLoads();
    const std::lock_guard lock(Shared().objectLock);
    Shared().instance = runner;
}

// Must run on the main thread, since the calling thread is recorded as such.
void NorkRx::OnCreate() {
    Shared().mainThread = std::this_thread::get_id();
    UpdateTime();
    Scenes::OnLoaded().Add([](const std::string&) { CheckAndDisposeIfObjectDestroyed(); });
}

// The clocks come first, so that actions read this frame's time. A delayed action posted by a
// queued one is still armed in the same frame, because the delayed list is handled second.
void NorkRx::OnFrame() {
    UpdateTime();
    ExecuteListActionExecuteInMainThread();
    ExecuteListDelayActionExecuteInMainThread();
    onUpdate().Emit();
}

void NorkRx::UpdateTime() {
    // Copied into atomics each frame so that other threads can read the time without touching the
    // engine's clocks.
    Shared().time = static_cast<float>(Time::Game());
    Shared().unscaledTime = static_cast<float>(Time::Real());
}

void NorkRx::ExecuteListActionExecuteInMainThread() {
    State& state = Shared();
    // Actions that other threads post during the loop land in the fresh list and run next frame.
    for (const Callback<>& action : state.Take(state.listActionExecuteInMainThread)) Guarded(action);
}

// Due actions run before new ones are armed, so nothing runs in the pass that arms it. With a
// delay of 0.5 armed at 10.0, the action is due at 10.5: a frame at 10.4 passes it by and one at
// 10.6 runs it.
void NorkRx::ExecuteListDelayActionExecuteInMainThread() {
    State& state = Shared();
    for (auto entry = state.armedActions.begin(); entry != state.armedActions.end();) {
        if (entry->IsTimeToExecute()) {
            // An action may post further delayed work here: that goes to the other list, so this
            // loop's iterator stays valid.
            Guarded(entry->action);
            entry = state.armedActions.erase(entry);
        } else {
            ++entry;
        }
    }
    std::list<DelayAction> posted = state.Take(state.listDelayActionExecuteInMainThread);
    for (DelayAction& entry : posted) entry.Initialize();
    state.armedActions.splice(state.armedActions.end(), posted);
}

void NorkRx::CheckAndDisposeIfObjectDestroyed() {
    // Collected first and disposed after the lock is released, because a disposal may call
    // `CancelDisposeWhenObjectDestroyed`, which takes the same lock and changes the map being
    // walked.
    std::vector<DisposablePtr> orphans;
    {
        const std::lock_guard lock(Shared().objectLock);
        for (const auto& [handle, owner] : Shared().dictDisposableWhenObjectDestroyed) {
            if (!owner) orphans.push_back(handle);
        }
    }
    for (const DisposablePtr& handle : orphans) handle->Dispose();
    // Entries go only after every disposal has returned; if one throws, all stay registered for
    // the next scene load. `orphans` still holds each handle, so none is destroyed under the lock.
    for (const DisposablePtr& handle : orphans) CancelDisposeWhenObjectDestroyed(handle);
}

}  // namespace Rungs
