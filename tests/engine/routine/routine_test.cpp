/*
 * Runs coroutine routines on spawned components and checks in which frame they resume, how errors
 * travel out of them and what ends them. The fixture's small coroutines leave marks in the shared
 * trace string or call a step function. The tests advance frames and then compare the trace, the
 * step count and the handle, which reads false once its routine is over.
 */
#include "engine/essentials.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

class Routines : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = Spawn<Component>();
    }

    Routine NoteFrameAfter(Wait wait) {
        co_await wait;
        trace += std::to_string(Time::FrameNumber());
    }

    Routine FailLater() {
        co_await NextFrame();
        throw Error("late failure");
    }

    Routine CatchThenFail() {
        co_await NoteFrameAfter(NextFrame());
        try {
            co_await FailLater();
        } catch (const Error&) {
            trace += " caught";
        }
        co_await FailLater();
        trace += " unreachable";
    }

    // The step is taken by value, so the coroutine frame keeps its own copy after the lambda given
    // to StartRoutine is gone.
    Routine Loop(std::function<void()> step) {
        for (;;) {
            co_await NextFrame();
            step();
        }
    }

    Routine Outer(std::function<void()> step) { co_await Loop(step); }

    Routine AwaitFlag() {
        WaitUntil raised([this] { return flag; });
        co_await raised;
        trace += "over ";
    }

    Ref<Component> host;
    std::string trace;
    bool flag = false;
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
    const struct {
        Wait wait;
        float scale;
        const char* frame;
    } cases[] = {{NextFrame(), 1, "1"},       {EndOfFrame(), 1, "1"},     {FixedStep(), 1, "2"},
                 {GameSeconds(0.1f), 1, "6"}, {GameSeconds(0.1), 2, "3"}, {GameSeconds(0.1), 0, ""},
                 {RealSeconds(0.1), 0, "6"},  {RealSeconds(0), 1, "1"}};
    // Six frames cover 0.1 seconds and three do at scale 2. At scale 0 game time stands still, so
    // the trace stays empty, while the real-time wait still ends in frame 6.
    for (const auto& [wait, scale, frame] : cases) {
        Restart();
        Time::SetScale(scale);
        Spawn<Component>()->StartRoutine(NoteFrameAfter(wait));
        RunFrames(10);
        EXPECT_EQ(std::exchange(trace, {}), frame);
    }
}

TEST_F(Routines, ACustomWaitIsAskedAtOnceAndThenEveryFrame) {
    const RoutineHandle waiting = host->StartRoutine(AwaitFlag());
    RunFrames(3);
    EXPECT_TRUE(waiting);
    flag = true;
    // With the flag already up, the routine runs to its end inside StartRoutine, so the handle is
    // false at once.
    EXPECT_FALSE(host->StartRoutine(AwaitFlag()));
    RunFrames();
    EXPECT_EQ(trace, "over over ");
}

TEST_F(Routines, ANestedFailureReachesTheCallerAndThenTheLog) {
    const RoutineHandle routine = host->StartRoutine(CatchThenFail());
    RunFrames(5);
    // The second FailLater has no handler around it, so the last mark is never written and the
    // error goes to the log.
    EXPECT_EQ(trace, "1 caught");
    EXPECT_EQ(log.Take(LogKind::Exception, "late failure (in Spawned)"), 1);
    EXPECT_FALSE(routine);
}

TEST_F(Routines, EndWithTheirHostAlsoFromInsideTheirOwnStep) {
    RoutineHandle routine;
    const std::function<void()> endings[] = {
        [&] { host->StopRoutine(routine); },
        [&] { DestroyImmediate(host); },
        [&] { DestroyImmediate(&host->Object()); },
        [&] {
            host->Object().SetActive(false);
            host->Object().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        for (const bool fromInside : {true, false}) {
            int steps = 0;
            host = Spawn<Component>();
            // Outer awaits Loop, so each ending must also stop a nested coroutine. Steps fall in
            // frames 1 and 2, and the two frames after the ending must add none.
            routine = host->StartRoutine(Outer([&] {
                if (++steps == 2 && fromInside) end();
            }));
            RunFrames(2);
            if (!fromInside) end();
            RunFrames(2);
            EXPECT_EQ(steps, 2) << &end - endings << fromInside;
            EXPECT_FALSE(routine);
        }
    }
}

}  // namespace
}  // namespace Rungs
