#pragma once

#include <functional>

#include "engine/routine/routine.h"

namespace Rungs {

/// A wait for a stage of the frame. It always suspends, and may be awaited any number of times.
class Wait {
public:
    explicit Wait(WaitCondition condition) : condition(condition) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const { frame.promise().running->Suspend(condition); }
    void await_resume() const {}

private:
    WaitCondition condition;
};

inline Wait NextFrame() {
    return Wait({});
}

/// After drawing: of this frame, unless that is already past.
inline Wait EndOfFrame() {
    return Wait({.point = WaitPoint::EndOfFrame});
}

/// After the hooks of the next fixed step.
inline Wait FixedStep() {
    return Wait({.point = WaitPoint::FixedStep});
}

/// These three last at least until the next frame.
inline Wait Seconds(double seconds, bool realTime) {
    return Wait({.seconds = seconds, .realTime = realTime});
}

inline Wait GameSeconds(double seconds) {
    return Seconds(seconds, false);
}

inline Wait RealSeconds(double seconds) {
    return Seconds(seconds, true);
}

/// A wait that is asked at once, and then once a frame, whether it goes on.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;

    struct Awaiter {
        bool await_ready() const { return !wait->KeepWaiting(); }
        void await_suspend(Routine::Frame frame) const { frame.promise().running->Suspend({.custom = wait}); }
        void await_resume() const {}
        CustomWait* wait;
    };
    Awaiter operator co_await() { return {this}; }
};

/// Name it before awaiting it, since g++ 12 destroys a lambda written inside `co_await` twice:
/// `WaitUntil ready([this] { ... }); co_await ready;`.
class WaitUntil final : public CustomWait {
public:
    explicit WaitUntil(std::function<bool()> isOver) : isOver(std::move(isOver)) {}
    bool KeepWaiting() override { return !isOver(); }

private:
    std::function<bool()> isOver;
};

/// Waits until a routine that was started elsewhere has ended, however it ends.
inline Routine EndOf(RoutineHandle routine) {
    while (routine) co_await NextFrame();
}

}  // namespace Rungs
