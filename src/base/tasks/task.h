#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace Rungs {

class ThreadPool;

enum class TaskStatus { Created, Running, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

/// A shared handle to background work. Usable from any thread.
template <>
class Task<void> {
public:
    /// A task that has not been started.
    explicit Task(std::function<void()> body);
    static Task Run(ThreadPool& pool, std::function<void()> body);

    /// Throws `InvalidOperationError` unless the status is `Created`. A pool that has shut down cancels it.
    /// What the pool throws when it cannot take the task is thrown again, and the task is faulted with it.
    void Start(ThreadPool& pool) const;
    /// Like `Start`, but runs the body on this thread: how a task that stands for an event is completed.
    void RunHere() const;
    /// Only a task that has not been started can be canceled; false for any other.
    bool Cancel() const;

    TaskStatus Status() const;
    /// In any of the three ways.
    bool IsCompleted() const { return Status() > TaskStatus::Running; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    /// What the body threw; null unless the task is faulted.
    std::exception_ptr Exception() const;

    /// Blocks until the task is completed. Does not throw.
    void Wait() const;
    /// Runs `continuation` on the thread that completes the task, or here and now if it is completed.
    /// What it throws is logged.
    void ContinueWith(std::function<void(const Task&)> continuation) const;

    bool operator==(const Task&) const = default;

protected:
    /// Waits, then throws the body's exception, or `InvalidOperationError` if the task was canceled.
    void WaitForSuccess() const;

private:
    struct State;

    void Claim() const;
    void Execute() const;
    void Complete(TaskStatus status, std::exception_ptr exception) const;

    std::shared_ptr<State> state;
};

/// A task whose body yields a value.
template <class T>
class Task : public Task<void> {
public:
    explicit Task(std::function<T()> body) : Task(std::move(body), std::make_shared<std::optional<T>>()) {}

    static Task Run(ThreadPool& pool, std::function<T()> body) {
        Task task(std::move(body));
        task.Start(pool);
        return task;
    }

    /// Waits for the value. Throws what the body threw, or `InvalidOperationError` if it was canceled.
    const T& Result() const {
        WaitForSuccess();
        return **result;
    }

private:
    Task(std::function<T()> body, std::shared_ptr<std::optional<T>> result)
        : Task<void>([body = std::move(body), result] { result->emplace(body()); }), result(result) {}

    std::shared_ptr<std::optional<T>> result;
};

}  // namespace Rungs
