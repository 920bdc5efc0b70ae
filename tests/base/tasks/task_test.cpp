/*
 * Exercises tasks and the thread pool, including a system that refuses to make another thread. The
 * pthread_create defined here stands in for the system's in the test program and passes calls on
 * until a counter has run down. Tests set that counter directly, so it has to be negative again
 * before unrelated tests start threads.
 */
#include "base/tasks/task.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <latch>
#include <system_error>

#include "base/core/error.h"
#include "base/tasks/thread_pool.h"

namespace {

/// Threads that may still be made before the next one cannot be; negative while none is to fail.
std::atomic<int> threadsBeforeRefusal = -1;

}  // namespace

/// Refuses a thread when a test says so, as the system does once it has run out of them.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) noexcept {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    // RTLD_NEXT finds the definition after this one; calling the function by name would come
    // straight back here.
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    int left = threadsBeforeRefusal;
    // A failed exchange reloads the counter, and a successful one leaves the old value in left.
    // From 1, the first call stores 0 and goes through, the next stores -1 and is refused, and
    // later calls go through again.
    while (left >= 0 && !threadsBeforeRefusal.compare_exchange_weak(left, left - 1)) {
    }
    return left == 0 ? EAGAIN : create(thread, attributes, start, argument);
}

namespace Rungs {
namespace {

TEST(Task, EndsInExactlyOneWayAndTellsItsContinuations) {
    ThreadPool pool;
    const Task<int> good([] { return 7; });
    const Task<int> bad([]() -> int { throw FormatError("no"); });
    const Task<int> dropped([] { return 0; });
    std::atomic<int> continued = 0;
    // The list holds copies, so the test relies on copies of a task sharing one state.
    for (const auto& task : {good, bad, dropped})
        task.ContinueWith([&](const Task<>& done) { continued += done.IsCompleted(); });

    good.Start(pool);
    bad.Start(pool);
    EXPECT_FALSE(good.Cancel());
    EXPECT_TRUE(dropped.Cancel());
    EXPECT_THROW(dropped.Start(pool), InvalidOperationError);
    EXPECT_EQ(good.Result(), 7);
    EXPECT_THROW(bad.Result(), FormatError);
    EXPECT_THROW(dropped.Result(), InvalidOperationError);

    pool.Shutdown();
    // This task is already over, so its continuation has to run at once: three earlier ones and
    // this one make 4.
    good.ContinueWith([&](const Task<>&) { ++continued; });
    EXPECT_EQ(continued, 4);
    EXPECT_TRUE(Task<>::Run(pool, [] {}).IsCanceled());
}

TEST(ThreadPool, BlockedJobsStarveNothingAndShutdownWakesSleepers) {
    constexpr int kJobs = 40;
    // Opens when 40 jobs run at the same time; a pool that held some back would hang here.
    std::latch allRunning(kJobs);
    std::atomic<int> woken = 0;
    ThreadPool pool;
    for (int job = 0; job < kJobs; ++job) {
        pool.Post([&] {
            allRunning.arrive_and_wait();
            woken += !pool.Sleep(std::chrono::hours(1));
        });
    }
    pool.Shutdown();
    EXPECT_EQ(woken, kJobs);
}

TEST(ThreadPool, ParallelForVisitsEachIndexOnceAndPassesOnAFailure) {
    ThreadPool pool;
    std::vector<int> visits(1000);
    // The end is excluded, so indices 1 to 999 are visited and 0 stays untouched.
    pool.ParallelFor(1, visits.size(), [&](std::size_t index) { ++visits[index]; });
    EXPECT_EQ(visits[0], 0);
    EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), 999);
    EXPECT_THROW(pool.ParallelFor(0, 100, [](std::size_t) { throw IndexError("no"); }), IndexError);
}

TEST(ThreadPool, AThreadThatCannotBeMadeCostsOnlyItsHelp) {
    ThreadPool pool;
    std::vector<std::atomic<int>> visits(4000);
    threadsBeforeRefusal = 1;
    EXPECT_NO_THROW(
        pool.ParallelFor(0, visits.size(), [&](std::size_t index) { ++visits[index]; }, {.mostThreads = 4}));
    EXPECT_EQ(std::ranges::count_if(visits, [](const auto& count) { return count == 1; }), 4000);

    // A new pool has no idle thread to reuse, so starting the task must ask the system for one.
    ThreadPool another;
    const Task<> task([] {});
    threadsBeforeRefusal = 0;
    EXPECT_THROW(task.Start(another), std::system_error);
    EXPECT_TRUE(task.IsFaulted());
    threadsBeforeRefusal = -1;
}

}  // namespace
}  // namespace Rungs
