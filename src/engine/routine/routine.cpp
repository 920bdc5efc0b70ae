/*
 * Runs each started routine as a stack of coroutine frames. Awaiting another routine only pushes
 * its frame; the loop in `RunToNextWait` resumes the innermost one until it suspends on a wait or
 * the stack is empty. The scheduler's steps all go through `Enter`, which logs exceptions and
 * frees the frames of ended routines.
 */
#include "engine/routine/routine.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/routine/scheduler.h"
#include "engine/routine/waits.h"

namespace Rungs {
namespace {

// Sixty frames of 1/60 s, or a float of 0.1, must not miss their deadline by a rounding error.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

void Routine::await_suspend(Frame caller) const {
    caller.promise().running->Call(frame);
}

void Routine::await_resume() const {
    if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

RunningRoutine::RunningRoutine(Component& host, Routine routine) : host(host), root(std::move(routine)) {
    if (!root.await_ready()) Call(root.frame);
}

void RunningRoutine::Stop() {
    EndLife();
    // A coroutine must not be destroyed while it runs, so a stop from inside a step leaves this to
    // the end of `Enter`.
    if (!inStep) root = {};
}

void RunningRoutine::Suspend(const WaitCondition& until) {
    condition = until;
    // At reading 2.0, a wait of 0.5 seconds gets the deadline 2.499999.
    deadline = Time::Reading(until.realTime) + until.seconds - kRoundingSlack;
    suspendedInFrame = Time::FrameNumber();
}

void RunningRoutine::Call(Routine::Frame frame) {
    frame.promise().running = this;
    frames.push_back(frame);
}

template <class Work>
void RunningRoutine::Enter(Work work) {
    inStep = true;
    try {
        work();
    } catch (...) {
        Log::CurrentException(host.Object().Path());
        EndLife();
    }
    inStep = false;
    if (!IsAlive()) Stop();
}

void RunningRoutine::Step(WaitPoint point) {
    if (!IsAlive() || condition.point != point) return;
    // The wait is asked inside `Enter`, so that an exception from `KeepWaiting` ends this routine
    // and not the scheduler's walk.
    Enter([this] {
        if (IsWaitOver()) RunToNextWait();
    });
}

bool RunningRoutine::IsWaitOver() {
    if (condition.point != WaitPoint::Frame) return true;
    if (Time::FrameNumber() == suspendedInFrame || Time::Reading(condition.realTime) < deadline) return false;
    return !condition.custom || !condition.custom->KeepWaiting();
}

void RunningRoutine::RunToNextWait() {
    while (IsAlive() && !frames.empty()) {
        const Routine::Frame frame = frames.back();
        frame.resume();
        if (frame.done()) {
            // The next turn resumes the caller, whose `await_resume` rethrows a stored failure.
            frames.pop_back();
        } else if (frames.back() == frame) {
            // Still innermost, so it suspended on a wait and did not call another routine.
            return;
        }
    }
    EndLife();
    // A failure of the root has no caller to go to, so `Enter` receives it.
    root.await_resume();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    // The heap object stays put if the first step starts more routines and the vector grows.
    RunningRoutine& started =
        *routines.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
    std::erase_if(host.routines, [](const RoutineHandle& handle) { return !handle; });
    host.routines.push_back(&started);
    started.Enter([&] { started.RunToNextWait(); });
    return &started;
}

void RoutineScheduler::Resume(WaitPoint point) {
    // Routines that start during the walk have had their step.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Step(point);
    std::erase_if(routines, [](const auto& routine) { return !routine->IsAlive(); });
}

}  // namespace Rungs
