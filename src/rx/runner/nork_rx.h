#pragma once

#include <concepts>

#include "engine/core/component.h"
#include "rx/stream/subject.h"
#include "rx/token/wait_token.h"

namespace Rungs {

class TypeRegistry;

/// Brings work onto the main thread. A start-up hook creates the one component; everybody else uses the
/// static operations, from any thread. Work that was handed over cannot be withdrawn, but a callback that
/// has an owner ends with it. What the work throws is logged, and no lock is held while it runs.
class NorkRx final : public Component {
public:
    /// False on every thread until the runner exists, so the first scene's creation hooks also post.
    static bool IsMainThread();

    /// At once on the main thread; otherwise in the runner's next frame, in the order posted.
    static void RunAction(Callback<> action);

    /// At once for a delay of 0 or less on the main thread. Otherwise the delay counts from the runner's
    /// next pass, and the action runs in a later one.
    static void RunActionDelay(Callback<> action, float delayTime, bool useUnscaledTime);
    static void RunActionDelayScaledTime(Callback<> action, float seconds) {
        RunActionDelay(std::move(action), seconds, false);
    }
    static void RunActionDelayUnscaledTime(Callback<> action, float seconds) {
        RunActionDelay(std::move(action), seconds, true);
    }

    /// As `RunAction` and `RunActionDelay`. The token gets the result, or is faulted with what is thrown.
    template <std::invocable F, class Result = std::decay_t<std::invoke_result_t<F&>>>
    static WaitToken<Result> RunFunc(F function) {
        const WaitToken<Result> token;
        RunAction(Completing(token, std::move(function)));
        return token;
    }
    template <std::invocable F, class Result = std::decay_t<std::invoke_result_t<F&>>>
    static WaitToken<Result> RunFuncDelay(F function, float delay, bool ignoreTimeScale) {
        const WaitToken<Result> token;
        RunActionDelay(Completing(token, std::move(function)), delay, ignoreTimeScale);
        return token;
    }

    /// Hosts a routine that outlives its caller and the scene, so it should hold `Ref`s and not `this`.
    /// Before the runner exists the start is posted, and off the main thread it is refused with an error;
    /// the handle is then empty.
    static RoutineHandle RunRoutine(Routine routine);
    static WaitToken<RoutineHandle> RunRoutineAsync(Routine routine);
    static void StopRunRoutine(const RoutineHandle& routine);

    /// Disposes the handle at the first scene load that finds its owner gone. Both throw `ArgumentError` for
    /// a null handle, and the first also for one that is already registered.
    static void DisposeWhenObjectDestroyed(Brask::RxSystem::DisposablePtr handle, Ref<const Referable> owner);
    static void CancelDisposeWhenObjectDestroyed(const Brask::RxSystem::DisposablePtr& handle);

    /// Game time and real time, as of the runner's last frame.
    static float time();
    static float unscaledTime();

    /// Every frame, after the posted and the delayed actions.
    static Brask::RxSystem::Subject<>& onUpdate();
    /// True on pausing, false on resuming.
    static Brask::RxSystem::Subject<bool>& onAppPause();
    static Brask::RxSystem::Subject<>& onAppQuit();

    void OnCreate() override;
    void OnFirstFrame() override { UpdateTime(); }
    void OnFrame() override;
    void OnPause(bool paused) override { onAppPause().Emit(paused); }
    void OnQuit() override { onAppQuit().Emit(); }

private:
    friend void RegisterRx(TypeRegistry& types);
    struct State;

    template <class Result, class F>
    static Callback<> Completing(WaitToken<Result> token, F function) {
        return [token, function = std::move(function)]() mutable {
            try {
                token.SetResult(function());
            } catch (...) {
                Log::CurrentException();
                token.SetFault(std::current_exception());
            }
        };
    }

    static State& Shared();
    static Ref<NorkRx> Instance();
    static void AutoInitialize();
    static void UpdateTime();
    static void ExecuteListActionExecuteInMainThread();
    static void ExecuteListDelayActionExecuteInMainThread();
    static void CheckAndDisposeIfObjectDestroyed();
};

}  // namespace Rungs
