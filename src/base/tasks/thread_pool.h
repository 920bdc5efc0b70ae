#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "base/tasks/task.h"

namespace Rungs {

/// How widely `ThreadPool::ParallelFor` spreads its calls.
struct Spread {
    /// Threads at most, the calling one among them; 0 for one on each core.
    std::size_t mostThreads = 0;
    /// Another thread joins for each this many indices.
    std::size_t leastEach = 1;
};

/// Background threads, made when needed. A job never waits for another to end, so jobs may block.
/// Usable from any thread.
class ThreadPool {
public:
    ThreadPool() = default;
    ~ThreadPool() { Shutdown(); }

    /// What the job throws is logged. After `Shutdown` the job is dropped and the result is false. Throws
    /// `std::system_error` when a thread is needed and cannot be made, and `std::bad_alloc`; the job is then
    /// dropped.
    bool Post(std::function<void()> job);

    /// Calls `body` for `begin` to `end` - 1 on several threads, this one among them, and returns once every
    /// call has returned. A helper that cannot be had, for want of a thread or of memory, or because the pool
    /// is shutting down, leaves its share to this thread. After an exception from `body` no new call starts,
    /// and the first one is thrown again here, once the calls under way have ended.
    void ParallelFor(std::size_t begin, std::size_t end, const std::function<void(std::size_t)>& body,
                     Spread spread = {});

    /// How a job should sleep: false, and early, when the pool is shutting down.
    bool Sleep(std::chrono::milliseconds duration);

    /// For a task that stands for an event which may never come, so that a job waiting for it cannot hold up
    /// `Shutdown`. Once that has begun, the task is canceled at once.
    void CancelAtShutdown(const Task<>& task);

    /// Wakes the sleepers and waits for every job posted so far. Not for a job to call.
    void Shutdown();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable jobPosted;
    std::condition_variable stopRequested;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    std::vector<Task<>> awaitedEvents;
    std::size_t idleThreads = 0;
    bool stopping = false;
};

}  // namespace Rungs
