/*
 * Checks how a wait token ends, by result, cancel or fault, and who is told: its callbacks, its
 * children, and whoever awaits it in a coroutine or through a task. Copies of a token share one
 * state, which is why const tokens can be finished and captured by value. Only the first ending
 * counts, and a later one is logged and dropped. Callbacks of a token finished on a worker wait
 * for the next frame. The older token family is held to its own rules, and the last two tests end
 * the engine while waits are still open.
 */
#include "base/tasks/thread_pool.h"
#include "rx/token/old_wait_token.h"
#include "rx/token/token_awaiter.h"
#include "tests/rx/rx_test.h"

namespace Rungs::Brask::RxSystem {
namespace {

using Token = RxTest;

TEST_F(Token, EndsOnceAndHandsTheOutcomeToChildrenOldAndNew) {
    const struct {
        std::function<void(const WaitToken<int>&)> finish;
        const char* reading;
    } cases[] = {{[](auto& token) { token.SetResult(7); }, "7"},
                 {[](auto& token) { token.Cancel(); }, "No result because was canceled"},
                 {[](auto& token) { token.SetFault(42, "x"); }, "Error Code: 42\nError Message: x\n"},
                 {[](auto& token) { token.SetFault(""); }, "Error Message: \n"},
                 {[](auto& token) { token.SetFault(std::make_exception_ptr(Error("raw"))); }, "raw"}};
    // Result throws for every state but a result, so a single string can stand for any outcome. A
    // fault that was set from an exception alone reads as that exception's own text.
    const auto read = [](const WaitToken<int>& token) -> std::string {
        try {
            return std::to_string(token.Result());
        } catch (const Error& error) {
            return error.what();
        }
    };
    for (const auto& [finish, reading] : cases) {
        SCOPED_TRACE(reading);
        const auto parent = WaitToken<int>().OnFinish(Note("parent"));
        const auto first = parent.CreateChild().OnFinish(Note("first"));
        parent.CreateChild().OnFinish(Note("second"));
        const auto grandchild = first.CreateChild().OnFinish(Note("grandchild"));
        EXPECT_EQ(read(parent), "WaitToken is not finished. Please wait!");

        finish(parent);
        parent.SetResult(8);
        parent.Cancel();
        parent.SetFault(1);
        EXPECT_EQ(log.Take(LogKind::Error, "WaitToken finished, cannot set result!"), 1);
        EXPECT_EQ(log.Take(LogKind::Warning, "WaitToken finished, cannot cancel!"), 1);
        EXPECT_EQ(log.Take(LogKind::Error, "WaitToken finished, cannot set fault!"), 1);
        const auto late = parent.CreateChild().OnFinish(Note("late"));
        // The order goes depth first: the token's own callback, then the first child with
        // everything below it, then the second. A child made after the end finishes at once. The
        // repeated endings above add no word.
        EXPECT_EQ(TakeTrace(), "parent first grandchild second late");
        for (const auto& token : {parent, grandchild, late}) EXPECT_EQ(read(token), reading);
    }
}

TEST_F(Token, DescribesOnlyAFault) {
    const std::exception_ptr raw = std::make_exception_ptr(Error("raw"));
    const auto full = WaitToken<>::CreateFaulted(-1, "m", raw), bare = WaitToken<>::CreateFaulted(3);
    EXPECT_EQ(full.FaultToString(), "Error Code: -1\nError Message: m\nException: raw\n");
    EXPECT_EQ(full.CreateChild().Exception(), raw);
    // A fault created without an exception still hands one out, and the same object each time.
    EXPECT_TRUE(bare.Exception() && bare.Exception() == bare.Exception());

    EXPECT_FALSE(WaitToken<>().FaultToString() || WaitToken<>::CreateCanceled().FaultToString());
    EXPECT_EQ(log.Take("Cannot get fault string because wait token is not finished"), 1);
    EXPECT_EQ(log.Take("Cannot get fault string because wait token is not fault"), 1);
}

TEST_F(Token, CallbacksRunOnTheMainThreadInOrderAndAreThenLetGo) {
    const WaitToken<> token;
    const auto captured = std::make_shared<int>();
    // The callback holds the token that holds the callback, a cycle that would leak unless
    // callbacks were dropped after they ran. Its exception must not keep "early" from being
    // called.
    token.OnFinish([token, captured](const auto&) { throw Error("boom"); }).OnFinish(Note("early"));
    OnWorker([&] {
        token.SetResult();
        // Added after the token finished but before the next frame, so it must line up behind
        // "early" and not run on the worker.
        token.OnFinish(Note("late"));
    });
    EXPECT_EQ(TakeTrace(), "");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "early late");
    EXPECT_EQ(log.Take(LogKind::Exception, "boom"), 1);
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(Token, AChildHasOneParent) {
    const WaitToken<> parent, other, child;
    child.SetParent(parent);
    parent.AddChild(child);
    other.AddChild(child);
    other.AddChild(other);
    EXPECT_EQ(log.Take("This child already has parent"), 1);
    EXPECT_EQ(log.Take("Cannot add self is child"), 1);
    // Canceled first on purpose: had the child taken it as a second parent, the child would now be
    // canceled and not resulted.
    other.Cancel();
    parent.SetResult();
    EXPECT_TRUE(child.HasResulted());
}

TEST_F(Token, AChildAddedBetweenTheHalvesGetsBoth) {
    const auto check = [&](const auto& parent, auto attach) {
        std::decay_t<decltype(parent)> early, between;
        parent.OnFinish(Note("finished"));
        std::invoke(attach, parent, early);
        parent.SetResult2("two");
        parent.SetResult2("again");
        EXPECT_EQ(log.Take("Result 2 has been set, cannot set again!"), 1);
        // Even the half that is already set cannot be read until both are there.
        EXPECT_THROW(parent.Result2(), NullReferenceError);
        std::invoke(attach, parent, between);
        // Attaching the same child twice must do no more than attaching it once.
        std::invoke(attach, parent, between);
        EXPECT_EQ(TakeTrace(), "");

        // Completes the pair, so the parent and both children finish now. "early" was attached
        // before any half was set and "between" after the second half, and both must hold 1 and
        // "two".
        parent.SetResult1(1);
        EXPECT_EQ(TakeTrace(), "finished");
        for (const auto& token : {parent, early, between}) {
            EXPECT_EQ(std::to_string(token.Result1()) + token.Result2(), "1two");
        }
    };
    using New = WaitToken<int, std::string>;
    using Old = OldWaitToken::WaitToken<int, std::string>;
    check(New(), &New::AddChild);
    check(Old(), &Old::NotifyOtherWhenFinished);
}

TEST_F(Token, TheOlderFamilySpeaksOfSuccessAndLetsAChildFollowSeveral) {
    // Given false, a token of this family does not count as waiting until StartWait.
    const OldWaitToken::WaitToken<> first, second, child(false);
    EXPECT_FALSE(child.IsWaiting());
    child.StartWait();
    EXPECT_TRUE(child.IsWaiting());
    child.WaitOtherFinished(first);
    child.WaitOtherFinished(second);
    child.OnFinish(nullptr).OnFinish(Note("done"));
    first.SetSuccess();
    // The first success has already finished the child, so this one only causes the logged
    // refusal.
    second.SetSuccess();
    EXPECT_TRUE(child.IsSucceeded());
    EXPECT_EQ(TakeTrace(), "done");
    EXPECT_EQ(log.Take(LogKind::Exception, ""), 1);
    EXPECT_EQ(log.Take("WaitToken finished, cannot set success!"), 1);
    EXPECT_EQ(OldWaitToken::WaitToken<int>::CreateSucceeded(4).Result(), 4);
}

TEST_F(Token, ATimeOutCallsBackOnceWithWhicheverCameFirst) {
    const auto noting = [&](std::string name) {
        return
            [=, this](const WaitToken<>& token) { Note(name + (token.IsFinished() ? "-done" : "-late"))(); };
    };
    // Scaled time stands still from here on, so a time-out of 0 scaled seconds never comes, while
    // one of -1 is over at once.
    Time::SetScale(0);
    const WaitToken<> quick, never;
    quick.OnFinishTimeOutUnscaledTime(noting("quick"), 2);
    never.OnFinishTimeOutUnscaledTime(noting("real"), 2).OnFinishTimeOutScaledTime(noting("frozen"), 0);
    OnWorker([&] { never.OnFinishTimeOutScaledTime(noting("negative"), -1); });
    RunSeconds(0.5);
    quick.SetResult();
    EXPECT_EQ(TakeTrace(), "negative-late");
    // This brings the clock to 1.9 seconds, just short of the 2 that both time-outs ask for. The
    // next 0.2 pass that mark, where "real" is late and "quick", already called, stays silent.
    RunSeconds(1.4);
    EXPECT_EQ(TakeTrace(), "quick-done");
    RunSeconds(0.2);
    EXPECT_EQ(TakeTrace(), "real-late");
}

/// A coroutine that is no routine, and owns itself.
struct Detached {
    struct promise_type {
        Detached get_return_object() { return {}; }
        // The body runs inside the call, up to its first real wait.
        std::suspend_never initial_suspend() { return {}; }
        // Not suspending at the end lets the frame free itself, so there is no handle to keep.
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { ADD_FAILURE(); }
    };
};

// One body serves both kinds of coroutine, since the return type decides how it is started. The
// parameters are taken by value because the frame outlives the call that made it.
template <class Coroutine>
Coroutine Await(WaitToken<int> token, Callback<> then) {
    const WaitToken<int> yielded = co_await CustomAwaiterWaitToken::GetAwaiter(token);
    if (yielded == token && yielded.IsCanceled()) then();
}

TEST_F(Token, AwaitingYieldsTheTokenHoweverItEnded) {
    const WaitToken<int> token;
    NorkRx::RunRoutine(Await<Routine>(token, Note("routine")));
    Await<Detached>(token, Note("detached"));
    const auto task = token.WaitTask();
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_FALSE(task.IsCompleted());

    token.Cancel();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "detached routine");
    // Canceling the token completes its task normally: the outcome is read from the token, not
    // from the task.
    EXPECT_EQ(task.Result(), token);
    EXPECT_EQ(task, token.WaitTask());
}

TEST_F(Token, UnfinishedTokensDoNotHoldUpQuitting) {
    const std::vector<WaitToken<int>> tokens(10'000);
    const auto captured = std::make_shared<int>();
    // Each suspended frame holds a copy of the pointer. The tokens are still alive at the last
    // check, so a count of 1 means that Shutdown itself freed the frames.
    for (const auto& token : tokens) Await<Detached>(token, [captured] {});
    // Nobody finishes this token, so the job would block its pool thread forever unless Shutdown
    // released the wait.
    const Task<> blocked = Task<>::Run(Slot<ThreadPool>(), [task = tokens[0].WaitTask()] { task.Result(); });
    Shutdown();
    EXPECT_TRUE(blocked.IsFaulted());
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(Token, AJobThatBeginsToWaitWhileTheEngineEndsIsReleasedToo) {
    ThreadPool& pool = Slot<ThreadPool>();
    const Task<> late = Task<>::Run(pool, [&pool] {
        // Keeps the job from reaching its wait before the engine has begun to end.
        pool.Sleep(std::chrono::hours(1));
        WaitToken<>().WaitTask().Result();
    });
    Shutdown();
    EXPECT_TRUE(late.IsFaulted());
}

}  // namespace
}  // namespace Rungs::Brask::RxSystem
