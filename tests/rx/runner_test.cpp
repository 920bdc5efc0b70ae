/*
 * Checks the runner behind NorkRx, which brings work from any thread to the main thread and runs
 * it in the frames. Note returns a callback that adds its name to a trace, and TakeTrace reads the
 * trace, so the tests compare order as well as occurrence. OnWorker makes calls from another
 * thread, where actions are queued instead of run. The later tests cover routines, result tokens,
 * handles tied to an object's life, and the application's pause and quit.
 */
#include "tests/rx/rx_test.h"

namespace Rungs::Brask::RxSystem {
namespace {

using Runner = RxTest;

// Calls tick when it starts and once more after each frame. It never returns, so it runs until
// something stops it.
Routine Tick(Callback<> tick) {
    while (true) {
        tick();
        co_await NextFrame();
    }
}

TEST_F(Runner, RunsAtOnceOnTheMainThreadAndOtherwiseInPostingOrderPastAFailure) {
    NorkRx::RunAction(Note("now"));
    NorkRx::RunActionDelay(Note("undelayed"), 0, false);
    SubscribeExtension::Subscribe(NorkRx::onUpdate(), Note("update"));
    OnWorker([&] {
        NorkRx::RunActionDelay(Note("delayed"), 0, false);
        NorkRx::RunAction(Note("first"));
        NorkRx::RunAction(nullptr);
        // The failure is logged, and neither it nor the null action before it keeps "last" from
        // running.
        NorkRx::RunAction([] { throw Error("boom"); });
        // Posted while the queue is being worked off, so "during" waits for the next frame. A
        // queue that took new work into the same pass could go on without end.
        NorkRx::RunAction([&] { OnWorker([&] { NorkRx::RunAction(Note("during")); }); });
        NorkRx::RunAction(Note("last"));
    });
    EXPECT_EQ(TakeTrace(), "now undelayed");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "first last update");
    EXPECT_EQ(log.Take(LogKind::Exception, "boom"), 1);
    RunFrames();
    // Even with a delay of 0, the action posted from the worker comes one frame after the plain
    // ones.
    EXPECT_EQ(TakeTrace(), "during delayed update");
}

TEST_F(Runner, DelaysFollowTheirOwnClock) {
    // With the scale at 0 the game clock stands still, so only the real-time delay can run out. At
    // scale 2, the 0.55 real seconds below make 1.1 of game time, enough for the other.
    Time::SetScale(0);
    NorkRx::RunActionDelayScaledTime(Note("game"), 1);
    NorkRx::RunActionDelayUnscaledTime(Note("real"), 1);
    RunSeconds(0.95);
    EXPECT_EQ(TakeTrace(), "");
    RunSeconds(0.15);
    EXPECT_EQ(TakeTrace(), "real");
    EXPECT_EQ(NorkRx::time(), 0);
    EXPECT_NEAR(NorkRx::unscaledTime(), 1.1, 0.02);
    Time::SetScale(2);
    RunSeconds(0.55);
    EXPECT_EQ(TakeTrace(), "game");
}

TEST_F(Runner, ADelayPostedByADelayedActionStartsInTheSamePass) {
    NorkRx::RunActionDelay([&] { NorkRx::RunActionDelay(Note("inner"), 0.001f, true); }, 0.001f, true);
    // Both delays are shorter than a frame. The outer action runs within these two frames and the
    // inner one in the third. Were the inner delay taken up a pass later, it would need a fourth.
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "inner");
}

TEST_F(Runner, WorkFromBeforeItExistsWaitsForItsFirstFrame) {
    Launch([&](TypeRegistry& types) {
        types.AddStartupHook([&] {
            // The hook runs before the runner exists, so even this thread does not yet count as
            // the main one.
            EXPECT_FALSE(NorkRx::IsMainThread());
            NorkRx::RunAction(Note("action"));
            // The empty handle does not mean a refusal here: the routine is kept and ticks in the
            // first frame, after the action.
            EXPECT_FALSE(NorkRx::RunRoutine(Tick(Note("tick"))));
        });
        RegisterRx(types);
    });
    EXPECT_EQ(TakeTrace(), "");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "action tick");
}

TEST_F(Runner, HostsRoutinesAcrossScenesAndRefusesThemOffTheMainThread) {
    std::optional<WaitToken<RoutineHandle>> started;
    OnWorker([&] {
        EXPECT_FALSE(NorkRx::RunRoutine(Tick(Note("refused"))));
        // RunRoutineAsync is the way in from another thread: the routine is started later on the
        // main thread, and the token then yields its handle.
        started = NorkRx::RunRoutineAsync(Tick(Note("tick")));
    });
    EXPECT_EQ(log.Take("Only call RunRoutine in main thread, use RunRoutineAsync instead"), 1);
    EXPECT_FALSE(started->IsFinished());
    LoadAnotherScene();
    RunFrames();
    // Stopping works from the worker too. The trace ends at two ticks although more frames follow.
    OnWorker([&] { NorkRx::StopRunRoutine(started->Result()); });
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "tick tick");
}

TEST_F(Runner, FunctionsCompleteTheirTokens) {
    EXPECT_EQ(NorkRx::RunFunc([] { return 7; }).Result(), 7);
    const auto delayed = NorkRx::RunFuncDelay([] { return std::string("late"); }, 0.5f, true);
    std::optional<WaitToken<int>> failing;
    // Called off the main thread, the function waits for a frame. Its exception is logged and also
    // kept in the token, which throws it again when the result is asked for.
    OnWorker([&] { failing = NorkRx::RunFunc([]() -> int { throw OverflowError("boom"); }); });
    EXPECT_FALSE(delayed.IsFinished() || failing->IsFinished());
    RunSeconds(0.6);
    EXPECT_EQ(delayed.Result(), "late");
    EXPECT_THROW(failing->Result(), OverflowError);
    EXPECT_EQ(log.Take(LogKind::Exception, "boom"), 1);
}

TEST_F(Runner, DisposesAHandleAtTheFirstSceneLoadAfterItsOwnerIsGone) {
    const auto handleOf = [&](const char* name, const Ref<SceneObject>& owner) {
        DisposablePtr handle = std::make_shared<DisposableAction>(Note(name));
        NorkRx::DisposeWhenObjectDestroyed(handle, owner);
        return handle;
    };
    const Ref<SceneObject> kept = SceneObject::Create(), doomed = SceneObject::Create();
    kept->KeepAcrossLoads();
    // The returned pointer is dropped, so the runner's own reference keeps this handle alive.
    handleOf("kept", kept);
    const DisposablePtr orphan = handleOf("orphan", doomed);
    NorkRx::CancelDisposeWhenObjectDestroyed(handleOf("canceled", doomed));
    // A handle can have one owner at a time, so registering it again is refused, as is a null
    // handle.
    EXPECT_THROW(NorkRx::DisposeWhenObjectDestroyed(orphan, kept), ArgumentError);
    EXPECT_THROW(NorkRx::DisposeWhenObjectDestroyed(nullptr, kept), ArgumentError);

    DestroyImmediate(doomed);
    RunFrames();
    // Destroying the owner disposes nothing yet, not even a frame later. The check is made at a
    // scene load.
    EXPECT_EQ(TakeTrace(), "");
    LoadAnotherScene();
    EXPECT_EQ(TakeTrace(), "orphan");
    // The runner has let go of the handle, and the test holds the last reference.
    EXPECT_EQ(orphan.use_count(), 1);
}

TEST_F(Runner, AHandleThatFailsToDisposeIsTriedAgainAtTheNextSceneLoad) {
    int attempts = 0;
    const DisposablePtr failing = std::make_shared<DisposableAction>([&] {
        if (++attempts == 1) throw Error("boom");
    });
    const Ref<SceneObject> doomed = SceneObject::Create();
    NorkRx::DisposeWhenObjectDestroyed(failing, doomed);
    DestroyImmediate(doomed);

    LoadAnotherScene();
    EXPECT_EQ(log.Take(LogKind::Exception, "boom"), 1);
    EXPECT_THROW(NorkRx::DisposeWhenObjectDestroyed(failing, nullptr), ArgumentError);
    LoadAnotherScene();
    LoadAnotherScene();
    // The first attempt failed and left the handle registered, the second succeeded and released
    // it, so the third load does not touch it.
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(failing.use_count(), 1);
}

TEST_F(Runner, PassesOnPauseAndQuit) {
    SubscribeExtension::Subscribe(NorkRx::onAppPause(), NoteValue("pause"));
    SubscribeExtension::Subscribe(NorkRx::onAppQuit(), Note("quit"));
    GetEngine().SetPaused(true);
    GetEngine().SetPaused(false);
    GetEngine().Quit();
    // Quitting reports a pause first, which accounts for the second "pause1".
    EXPECT_EQ(TakeTrace(), "pause1 pause0 pause1 quit");
}

}  // namespace
}  // namespace Rungs::Brask::RxSystem
