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

/// Background threads, made when needed. A job never waits for another to end, so jobs may block.
/// Usable from any thread.
class ThreadPool {
public:
    ThreadPool() = default;
    ~ThreadPool() { Shutdown(); }

    /// What the job throws is logged. After `Shutdown` the job is dropped and the result is false.
    bool Post(std::function<void()> job);

    /// Calls `body` for `begin` to `end` - 1 on all cores, this thread among them, and waits for the calls.
    /// After an exception no new call starts, and the first one is thrown again here.
    void ParallelFor(std::size_t begin, std::size_t end, const std::function<void(std::size_t)>& body);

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
