/*
 * Runs a routine on each kind of wait object and asks after a short time whether it is still
 * waiting. Lasts starts the routine, lets time pass and then stops it, so one wait object can be
 * tried several times while the tests finish tasks, invoke actions or click between the tries.
 */
#include "engine/ui/ui_rect.h"
#include "rx/wait/button_waits.h"
#include "rx/wait/wait_for_action_invoke.h"
#include "rx/wait/wait_for_seconds_unscaled_time.h"
#include "rx/wait/wait_for_task_end.h"
#include "tests/rx/rx_test.h"

namespace Rungs::Brask::RxSystem {
namespace {

Routine Await(CustomWait* wait) {
    co_await *wait;
}

class Waits : public RxTest {
protected:
    /// Whether a routine that awaits `wait` is still at it after `seconds`.
    bool Lasts(CustomWait& wait, double seconds = 0.05) {
        const RoutineHandle routine = NorkRx::RunRoutine(Await(&wait));
        RunSeconds(seconds);
        // The handle turns false once its routine has ended.
        const bool waiting = static_cast<bool>(routine);
        NorkRx::StopRunRoutine(routine);
        return waiting;
    }
};

TEST_F(Waits, ATaskEndsTheWaitInAnyOfItsThreeWays) {
    WaitForTaskEnd failing([] { throw Error("boom"); });
    failing.task().Wait();
    EXPECT_FALSE(Lasts(failing));
    EXPECT_TRUE(failing.Exception());

    WaitForTaskEnd started(Task<>([] {}), true);
    started.task().Wait();
    EXPECT_FALSE(Lasts(started));

    // Without the true this task is never started, so only canceling it can end the wait.
    WaitForTaskEnd idle(Task<>([] {}));
    EXPECT_TRUE(Lasts(idle));
    idle.task().Cancel();
    EXPECT_FALSE(Lasts(idle));
    EXPECT_EQ(log.Take(LogKind::Error, "Task Canceled"), 1);
    EXPECT_FALSE(started.Exception() || idle.Exception());
}

TEST_F(Waits, UnscaledSecondsPassInFrozenTimeAndStartAfresh) {
    Time::SetScale(0);
    WaitForSecondsUnscaledTime wait(1);
    EXPECT_FALSE(Lasts(wait, 1.05));
    // Had the second try counted from the start of the first, it would have ended at once.
    EXPECT_TRUE(Lasts(wait, 0.95));
}

TEST_F(Waits, AnActionEndsTheWaitAndMayOutliveIt) {
    CallbackList<> action;
    {
        WaitForActionInvoke wait(action);
        EXPECT_TRUE(Lasts(wait));
        // No routine is waiting at this moment, so the wait has to remember the call for the next
        // try.
        action.Invoke();
        EXPECT_FALSE(Lasts(wait));
    }
    // The wait is gone by now, and the action must no longer reach it.
    action.Invoke();
}

TEST_F(Waits, ClicksAreCountedUntilThereAreEnoughOrTheButtonIsGone) {
    const Ref<Button> button = SceneObject::Create<UiRect>()->AddComponent<Button>();
    WaitForButtonClick three(button, 3), many(button, 9);
    const WaitToken<> first = ButtonExtension::WaitClick(button);
    for (int clicks = 0; clicks < 3; ++clicks) {
        EXPECT_TRUE(Lasts(three)) << clicks;
        EXPECT_EQ(first.HasResulted(), clicks > 0);
        button->onClick.Invoke();
    }
    EXPECT_FALSE(Lasts(three));

    // "many" has had 3 of its 9 clicks, so it is the loss of the button that ends it.
    DestroyImmediate(button);
    WaitForButtonClick missing(button);
    EXPECT_FALSE(Lasts(many) || Lasts(missing));
    EXPECT_EQ(log.Take("Button to wait is null!"), 1);
}

}  // namespace
}  // namespace Rungs::Brask::RxSystem
