/*
 * Keeps the state that the handles to a task share, and takes it from created through running to
 * one of three ends. `Start`, `RunHere` and `Cancel` compete for one claim, and the winner must
 * see to it that `Complete` runs, or waiters would block for good. `Complete` publishes the
 * outcome, wakes the waiters and then runs the continuations. The mutex guards the status, the
 * exception and the continuations; the body belongs to the claimant.
 */
#include "base/tasks/task.h"

#include <utility>

#include "base/core/error.h"
#include "base/core/log.h"
#include "base/tasks/thread_pool.h"

namespace Rungs {

struct Task<>::State {
    std::mutex mutex;
    std::condition_variable completed;
    TaskStatus status = TaskStatus::Created;
    std::function<void()> body;
    std::exception_ptr exception;
    std::vector<std::function<void(const Task&)>> continuations;

    /// Whoever gets true owns the body and must complete the task.
    bool TryClaim() {
        const std::lock_guard lock(mutex);
        if (status != TaskStatus::Created) return false;
        status = TaskStatus::Running;
        return true;
    }
};

Task<>::Task(std::function<void()> body) : state(std::make_shared<State>()) {
    state->body = std::move(body);
}

Task<> Task<>::Run(ThreadPool& pool, std::function<void()> body) {
    Task task(std::move(body));
    task.Start(pool);
    return task;
}

void Task<>::Start(ThreadPool& pool) const {
    Claim();
    bool posted = false;
    try {
        // If the pool refuses the job or throws, nobody else will complete the claimed task, so
        // both cases do it here.
        posted = pool.Post([task = *this] { task.Execute(); });
    } catch (...) {
        Complete(TaskStatus::Faulted, std::current_exception());
        throw;
    }
    if (!posted) Complete(TaskStatus::Canceled, nullptr);
}

void Task<>::RunHere() const {
    Claim();
    Execute();
}

bool Task<>::Cancel() const {
    if (!state->TryClaim()) return false;
    Complete(TaskStatus::Canceled, nullptr);
    return true;
}

TaskStatus Task<>::Status() const {
    const std::lock_guard lock(state->mutex);
    return state->status;
}

std::exception_ptr Task<>::Exception() const {
    const std::lock_guard lock(state->mutex);
    return state->exception;
}

void Task<>::Wait() const {
    std::unique_lock lock(state->mutex);
    // Relies on the three final states coming after `Running` in the enum.
    state->completed.wait(lock, [this] { return state->status > TaskStatus::Running; });
}

void Task<>::ContinueWith(std::function<void(const Task&)> continuation) const {
    std::unique_lock lock(state->mutex);
    // Checked and queued under one lock; otherwise `Complete` could empty the list in between, and
    // the continuation would never run.
    if (state->status <= TaskStatus::Running) {
        state->continuations.push_back(std::move(continuation));
        return;
    }
    // The continuation may ask for the status, which takes this same mutex.
    lock.unlock();
    Guarded([&] { continuation(*this); });
}

void Task<>::WaitForSuccess() const {
    Wait();
    if (IsFaulted()) std::rethrow_exception(Exception());
    if (IsCanceled()) throw InvalidOperationError("The task was canceled.");
}

void Task<>::Claim() const {
    if (!state->TryClaim()) throw InvalidOperationError("The task has already been started.");
}

void Task<>::Execute() const {
    std::exception_ptr exception;
    try {
        state->body();
    } catch (...) {
        exception = std::current_exception();
    }
    const TaskStatus status = exception ? TaskStatus::Faulted : TaskStatus::Succeeded;
    Complete(status, std::move(exception));
}

void Task<>::Complete(TaskStatus status, std::exception_ptr exception) const {
    // The body may hold the last other handle, so this one is copied first.
    const Task self = *this;
    // Dropped before the status changes, so the body's captures are released before a waiter
    // wakes. It also breaks the cycle when a body holds a handle to its own task.
    self.state->body = nullptr;
    std::unique_lock lock(self.state->mutex);
    self.state->status = status;
    self.state->exception = std::move(exception);
    // Taken under the lock that set the status: `ContinueWith` runs later ones itself, so none is
    // lost or run twice.
    const auto continuations = std::exchange(self.state->continuations, {});
    lock.unlock();
    // Waiters are woken first, so `Wait` may return while continuations are still running.
    self.state->completed.notify_all();
    for (const auto& continuation : continuations) Guarded([&] { continuation(self); });
}

}  // namespace Rungs
