/*
 * Runs queued jobs on threads that are added whenever the queue would outgrow the idle ones, so a
 * job need not wait for another to end. One mutex guards the members, and is released while jobs
 * run and tasks are canceled. `ParallelFor` builds on this with helper tasks that draw indices
 * from a shared counter. `Shutdown` sets the stop flag for good, lets the queue run dry and joins
 * the threads.
 */
#include "base/tasks/thread_pool.h"

#include <algorithm>
#include <atomic>

#include "base/core/log.h"

namespace Rungs {

bool ThreadPool::Post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    if (stopping) return false;
    // With 2 idle threads and 2 jobs queued, a third job needs a third thread. A new thread counts
    // as idle until it takes a job, when `Work` lowers both numbers together.
    if (jobs.size() >= idleThreads) {
        threads.emplace_back(&ThreadPool::Work, this);
        ++idleThreads;
    }
    jobs.push_back(std::move(job));
    jobPosted.notify_one();
    return true;
}

void ThreadPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        jobPosted.wait(lock, [this] { return stopping || !jobs.empty(); });
        // An empty queue here means the pool is stopping; jobs queued before that still run.
        if (jobs.empty()) return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        --idleThreads;
        lock.unlock();
        Guarded(job);
        // Destroys the captures while the lock is free, since their destructors may call the pool.
        job = nullptr;
        lock.lock();
        ++idleThreads;
    }
}

void ThreadPool::ParallelFor(std::size_t begin, std::size_t end, const std::function<void(std::size_t)>& body,
                             Spread spread) {
    if (begin >= end) return;
    std::atomic<std::size_t> next = begin;
    std::once_flag failed;
    std::exception_ptr failure;
    const auto drain = [&] {
        try {
            for (std::size_t index = next++; index < end; index = next++) body(index);
        } catch (...) {
            // Leaves no further index for any thread.
            next = end;
            std::call_once(failed, [&] { failure = std::current_exception(); });
        }
    };

    const std::size_t count = end - begin;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // With 100 indices, `leastEach` 30 and 8 cores this is min(8, 100 / 30 + 1, 100) = 4 threads,
    // the calling one included.
    const std::size_t width = std::min({spread.mostThreads > 0 ? spread.mostThreads : cores,
                                        count / std::max<std::size_t>(spread.leastEach, 1) + 1, count});
    // Each helper is a task, whose state outlives this frame: a helper that has just ended may still be
    // letting its waiter know when this function returns.
    std::vector<Task<>> helpers;
    try {
        helpers.reserve(width - 1);
        while (helpers.size() + 1 < width) {
            helpers.emplace_back(drain);
            // A task that cannot be posted is completed, so the wait below never waits for it.
            helpers.back().Start(*this);
        }
    } catch (...) {
    }
    drain();
    // The helpers use locals of this frame, so it must not return before they end. `drain` catches
    // what `body` throws, so a failure does not skip the wait.
    for (const Task<>& helper : helpers) helper.Wait();
    if (failure) std::rethrow_exception(failure);
}

bool ThreadPool::Sleep(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex);
    return !stopRequested.wait_for(lock, duration, [this] { return stopping; });
}

void ThreadPool::CancelAtShutdown(const Task<>& task) {
    std::unique_lock lock(mutex);
    if (stopping) {
        // Canceling runs continuations, which may call the pool and need its lock.
        lock.unlock();
        task.Cancel();
        return;
    }
    if (awaitedEvents.size() == awaitedEvents.capacity()) {
        std::erase_if(awaitedEvents, std::mem_fn(&Task<>::IsCompleted));
        // Room for as many again keeps these sweeps rare.
        awaitedEvents.reserve(2 * awaitedEvents.size());
    }
    awaitedEvents.push_back(task);
}

void ThreadPool::Shutdown() {
    std::vector<std::thread> running;
    std::vector<Task<>> abandoned;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        // Taken out under the lock but joined without it, because `Work` needs the lock to finish.
        running.swap(threads);
        abandoned.swap(awaitedEvents);
    }
    jobPosted.notify_all();
    stopRequested.notify_all();
    // Comes before the joins: a job may be waiting for one of these tasks, and its thread would
    // not end.
    for (const Task<>& task : abandoned) task.Cancel();
    for (std::thread& thread : running) thread.join();
}

}  // namespace Rungs
