/*
 * Exercises streams, delayed actions and wait tokens, with log lines as the outcome. Subscriptions
 * are made on the first frame, input is polled at each frame, and the threaded trials post their
 * work to the `ThreadPool`. Observers that may run on a worker pass their log lines to
 * `NorkRx::RunAction` instead of logging directly.
 */
#include "demos/rx/test_nork_rx.h"

#include "base/tasks/thread_pool.h"
#include "base/text/format.h"
#include "engine/core/environment.h"
#include "engine/essentials.h"
#include "engine/input/input.h"
#include "rx/runner/nork_rx.h"
#include "rx/token/token_awaiter.h"

namespace Rungs::Brask::RxSystem::Examples {
namespace {

constexpr int kIdleObservers = 10'000;
constexpr int kWorkers = 10;

// Keeps only the pointer, so the text must outlive the callback, as a string literal does.
Callback<> Logging(const char* text) {
    return [text] { Log::Info(text); };
}

// Occupies a worker for the whole second, and drops the job when `Sleep` returns false.
void InBackgroundAfterASecond(Callback<> job) {
    ThreadPool& pool = Slot<ThreadPool>();
    pool.Post([&pool, job] {
        if (pool.Sleep(std::chrono::seconds(1))) job();
    });
}

// The token is taken by value, since a reference could dangle once the routine is suspended.
Routine SetResultAfter(double seconds, WaitToken<> token) {
    co_await GameSeconds(seconds);
    token.SetResult();
}

}  // namespace

void TestNorkRx::Fields(FieldList& fields) {
    fields("keyObject", keyObject);
    fields("hp", hp);
}

void TestNorkRx::OnFirstFrame() {
    hp.SubscribeUntilDestroy(
        [](float value) { Log::Info("On Hp Changed: " + FormatValue(value, {}, CurrentCulture())); }, this);
    SubscribeExtension::SubscribeOnceUntilDestroy(
        onTimeOut, [this] { OnTimeout(); }, this);
}

void TestNorkRx::OnFrame() {
    if (Input::WasButtonPressed(0)) NorkRx::RunAction(Logging("Nothing in your eyes"));
    if (Input::WasButtonPressed(1)) NorkRx::RunActionDelay(Logging("Delay"), 1, true);
    if (Input::WasKeyPressed("2")) onTimeOut.Emit();
    if (Input::WasKeyPressed("3")) TestWaitTokenTimeout();
}

void TestNorkRx::OnTimeout() {
    Log::Info("OnTimeout");
    disposables.Dispose();
}

// The token is set after 5 game seconds, the time-out after 3 unscaled ones. At normal speed the
// time-out wins, and the plain `OnFinish` line follows two seconds later; at double speed the
// token would be set after 2.5 real seconds and win.
void TestNorkRx::TestWaitTokenTimeout() {
    const WaitToken<> token;
    StartRoutine(SetResultAfter(5, token));
    token.OnFinish([](const WaitToken<>&) { Log::Info("Wt finished"); });
    token.OnFinishTimeOutUnscaledTime(
        [](const WaitToken<>& raced) { Log::Info(raced.IsFinished() ? "Wt finished" : "Wait TimeOut"); }, 3);
    Log::Info("Start TestWaitTokenTimeout");
}

void TestNorkRx::LogDelay() {
    Log::Info("Call Run Action Delay");
    NorkRx::RunActionDelay(Logging("Log Delay"), 3, true);
}

void TestNorkRx::TestDeadLock() {
    using SubscribeExtension::Subscribe;
    const auto subject = std::make_shared<Subject<std::string>>(false);
    Subscribe(*subject, [](const std::string&) { NorkRx::RunAction(Logging("Bắt đầu")); });
    // Weakly, or the stream would own itself through its observer.
    Subscribe(*subject, [weak = std::weak_ptr(subject)](const std::string&) {
        // The emitting job holds the stream during the emission, so the lock succeeds, and the new
        // pointer keeps the stream alive for the posted job.
        Slot<ThreadPool>().Post([stream = weak.lock()] { stream->UnSubscribe(nullptr); });
    });
    // The idle observers lengthen the emission, which gives the other worker time to call in while
    // it runs.
    for (int i = 0; i < kIdleObservers; ++i) Subscribe(*subject, [](const std::string&) {});
    Subscribe(*subject, [](const std::string&) { NorkRx::RunAction(Logging("Ko deadlock")); });
    InBackgroundAfterASecond([subject] { subject->Emit("cc"); });
}

// All ten jobs sleep equally long, so it is not fixed which of them sets the token first.
Routine TestNorkRx::AwaitWorkers() {
    Log::Info("Bắt đầu haha");
    const WaitToken<> token;
    for (int i = 0; i < kWorkers; ++i) InBackgroundAfterASecond([token] { token.SetResult(); });
    co_await CustomAwaiterWaitToken::GetAwaiter(token);
    Log::Info("đợi ok");
}

}  // namespace Rungs::Brask::RxSystem::Examples
