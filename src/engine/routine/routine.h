#pragma once

#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

#include "base/core/ref.h"

namespace Rungs {

class Component;
class CustomWait;
class RunningRoutine;

/// The return type of a coroutine that a component hosts. Nothing runs until it is given to `StartRoutine`
/// or awaited by another routine, which then goes on when this one ends and receives what it throws.
/// The waits are in waits.h.
///
/// Write routines as functions with value parameters: references, and the captures of a coroutine lambda,
/// dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return !frame || frame.done(); }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// The stages of a frame at which routines go on.
enum class WaitPoint { Frame, FixedStep, EndOfFrame };

/// What a suspended routine is waiting for.
struct WaitCondition {
    WaitPoint point = WaitPoint::Frame;
    double seconds = 0;
    bool realTime = false;
    CustomWait* custom = nullptr;
};

/// A started routine, seen from outside through its handle.
class RunningRoutine final : public Referable {
public:
    RunningRoutine(Component& host, Routine routine);

    /// From inside its own step, the routine runs on to its next wait and ends there.
    void Stop();
    /// For the waits.
    void Suspend(const WaitCondition& until);

private:
    friend class Routine;
    friend class RoutineScheduler;

    void Call(Routine::Frame frame);
    /// Goes on if the routine waits for this point and its wait is over.
    void Step(WaitPoint point);
    bool IsWaitOver();
    void RunToNextWait();
    template <class Work>
    void Enter(Work work);

    Component& host;
    Routine root;
    /// The root and the routines that it is inside of, innermost last.
    std::vector<Routine::Frame> frames;
    WaitCondition condition;
    double deadline = 0;
    long long suspendedInFrame = 0;
    bool inStep = false;
};

/// False once the routine has ended.
using RoutineHandle = Ref<RunningRoutine>;

}  // namespace Rungs
