/*
 * Sets up to four worker threads against the same streams, groups, variables and tokens, and
 * checks that nothing is lost, doubled or deadlocked. Race starts its workers together on one
 * latch and runs frames on the main thread until a second latch says they are done, because posted
 * deliveries run only in frames. Two of the tests use latches of their own to force the
 * interleaving that they are after.
 */
#include <latch>

#include "rx/handle/disposables.h"
#include "rx/stream/variable_rx.h"
#include "tests/rx/rx_test.h"

namespace Rungs::Brask::RxSystem {
namespace {

using namespace SubscribeExtension;

constexpr int kThreads = 4;
constexpr int kRounds = 500;

class Threads : public RxTest {
protected:
    /// Runs `work` on every thread at once, with frames going on until all that it posts has run.
    void Race(const std::function<void(int thread)>& work) {
        std::latch start(kThreads), end(kThreads);
        // Declared after the latches, so that the threads are joined before the latches are
        // destroyed.
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                start.arrive_and_wait();
                work(thread);
                end.count_down();
            });
        }
        while (!end.try_wait()) RunFrames();
        RunFrames(2);
    }
};

// The counters are plain, so that the thread sanitizer sees any two deliveries that overlap.
TEST_F(Threads, EveryEmissionAndCompletionArrivesExactlyOnce) {
    Subject<int> posted, direct(false);
    IntRx variable;
    Disposables group;
    const Ref<SceneObject> owner = SceneObject::Create();
    const std::vector<WaitToken<int, int>> tokens(kRounds);
    std::array<int, kThreads> lastPosted{};
    int delivered = 0, assigned = 0, finished = 0, delayed = 0;
    std::atomic<int> once = 0;

    // A value holds its thread and round: 1203 is thread 2, round 203. The values of one thread
    // must arrive in the order emitted, however the threads interleave.
    Subscribe(posted, [&](int value) { EXPECT_EQ(lastPosted[value / kRounds]++, value % kRounds); });
    Subscribe(direct, [&](int) { ++delivered; });
    variable.Subscribe([&](int) { ++assigned; });
    Subscribe(NorkRx::onUpdate(), [&] { Subscribe(direct, [](int) {})->Dispose(); });

    Race([&](int thread) {
        for (int round = 0; round < kRounds; ++round) {
            SubscribeOnceUntilDestroy(
                direct, [&](int) { ++once; }, owner);
            group.Add(Subscribe(posted, [&](int) { group.Count(); }));
            posted.Emit(thread * kRounds + round);
            direct.Emit(round);
            // Two threads may read the same value and lose an increment, which does not matter:
            // assignments are counted, not the sum.
            variable.SetValue(variable.Value() + 1);
            if (round % 8 == 0) group.Dispose();
            NorkRx::RunActionDelay([&] { ++delayed; }, 0, true);

            const WaitToken<int, int>& token = tokens[round];
            token.CreateChild().OnFinish([&](const auto& child) { finished += child.Result1() == 1; });
            // All four threads share one token per round. Even threads set the first half and odd
            // ones the second, and every child must see the 1, whether it was made before or after
            // the token finished.
            thread % 2 == 0 ? token.SetResult1(1) : token.SetResult2(2);
            token.WaitTask();
        }
    });

    EXPECT_THAT(lastPosted, testing::Each(kRounds));
    for (const int count : {delivered, assigned, finished, delayed, once.load()}) {
        EXPECT_EQ(count, kThreads * kRounds);
    }
    // Two of the four attempts on each token find their half already set, which makes 2 * 500 =
    // 1000 refusals.
    EXPECT_EQ(log.Take("cannot set"), (kThreads - 2) * kRounds);
}

TEST_F(Threads, ObserversOfTwoStreamsMayChangeEachOthersStream) {
    std::array streams = {Subject<>(false), Subject<>(false)};
    std::latch bothDelivering(2);
    std::atomic<int> heard = 0;
    for (const int own : {0, 1}) {
        SubscribeOnce(streams[own], [&, own] {
            // Holds each thread inside its delivery until the other is in one too. A Subscribe
            // that waited for the other stream to fall idle would then hang both.
            bothDelivering.arrive_and_wait();
            Subscribe(streams[1 - own], [&] { ++heard; });
        });
    }
    Race([&](int thread) {
        if (thread < 2) streams[thread].Emit();
    });
    for (Subject<>& stream : streams) stream.Emit();
    EXPECT_EQ(heard, 2);
}

TEST_F(Threads, AStreamMayBeDisposedWhileOthersEmitAndSubscribe) {
    Subject<int> posted, direct(false);
    int postedHeard = 0, directHeard = 0;
    Subscribe(posted, [&](int) { ++postedHeard; });
    Race([&](int thread) {
        for (int round = 0; round < kRounds; ++round) {
            if (thread == 0 && round == kRounds / 2) {
                direct.Dispose();
                posted.Dispose();
            }
            Subscribe(direct, [&](int) { ++directHeard; });
            direct.Emit(round);
            posted.Emit(round);
        }
    });
    const int before = postedHeard + directHeard;
    direct.Emit(0);
    posted.Emit(0);
    RunFrames();
    EXPECT_EQ(postedHeard + directHeard, before);
    // From round 250 on, thread 0 alone makes 250 * 3 = 750 refused calls. How many the other
    // threads add depends on timing.
    EXPECT_GE(log.Take("Cannot Emit because disposed"), 3 * kRounds / 2);
}

TEST_F(Threads, OnceAHandleIsDisposedItsObserverIsNoLongerRunning) {
    Race([](int) {
        for (int round = 0; round < kRounds; ++round) {
            const auto calls = std::make_unique<int>();
            // Frames call the observer on the main thread meanwhile. Dispose must return only when
            // a running call is over, since the counter is set to -1 and freed right after.
            Subscribe(NorkRx::onUpdate(), [counter = calls.get()] { EXPECT_GE((*counter)++, 0); })->Dispose();
            *calls = -1;
        }
    });
}

// A thread inside a delivery of its own joins the queue of a thread that is delivering, but must not keep
// that thread running the queue for as long as it goes on adding to it.
TEST_F(Threads, ACallerWhoKeepsAddingToAQueueDoesNotKeepItsRunnerThere) {
    Subject<> outer(false);
    Subject<int> direct(false);
    std::latch delivering(1), queued(1);
    std::atomic<bool> runningTheQueue = false, emitted = false;
    constexpr int kLimit = 10'000;
    int emissions = 0;
    SubscribeOnce(direct, [&](int) {
        delivering.count_down();
        queued.wait();
    });
    // Slower to deliver than to queue.
    Subscribe(direct, [&](int value) {
        if (value == 0) runningTheQueue = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(20);
        while (std::chrono::steady_clock::now() < until) {
        }
    });
    // Runs on the main thread. Its first 0 joins the worker's queue, the latch lets the worker go
    // on, and once the worker is delivering a 0, more are added until the worker's Emit returns.
    Subscribe(outer, [&] {
        direct.Emit(0);
        queued.count_down();
        while (!runningTheQueue) {
        }
        for (; emissions < kLimit && !emitted; ++emissions) direct.Emit(0);
    });
    std::jthread worker([&] {
        direct.Emit(1);
        emitted = true;
    });
    delivering.wait();
    outer.Emit();
    // Reaching the limit would mean that the worker stayed in Emit(1) for as long as requests kept
    // coming.
    EXPECT_LT(emissions, kLimit);
}

}  // namespace
}  // namespace Rungs::Brask::RxSystem
