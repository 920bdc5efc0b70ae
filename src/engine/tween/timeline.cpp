/*
 * Moves tweens along their time and turns a position into a loop, a progress and an eased share to
 * show. A free timeline is driven by `Advance`; one inside a sequence ignores that and is placed
 * by the sequence through `Seek`. Both ways meet in `Seek`, which may run callbacks that end the
 * timeline, so it checks for life again after each step.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"

namespace Rungs {
namespace {

/// Frame times are rounded, so those that should add up to a duration may fall just short of it.
constexpr double kTimeSlack = 1e-5;

// A reference that was never set has no identity and does not count as gone.
bool IsGone(const Ref<const Referable>& ref) {
    return ref.Identity() && !ref;
}

}  // namespace

double Timeline::Length() const {
    return loops == kLoopForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

bool Timeline::IsOrphaned() const {
    return IsGone(target) || IsGone(owner);
}

float Timeline::Share(float progress) const {
    if (const auto* curve = std::get_if<Curve>(&easing); curve && !curve->Keys().empty()) {
        // The progress is stretched over the curve's own time, so its keys need not end at 1.
        return curve->Evaluate(progress * curve->EndTime());
    }
    const auto* ease = std::get_if<Ease>(&easing);
    return Eased(ease ? *ease : kDefaultEase, progress);
}

void Timeline::Seek(double time) {
    if (time >= Length() - kTimeSlack) time = Length();
    // All times before the start become one value, so seeking there again changes nothing.
    if (time < 0) time = -1;
    if (time == position || !IsAlive() || IsOrphaned()) return;
    const double before = std::exchange(position, time);
    if (time < delay) {
        loop = 0;
        // Reached when going back over the start: the first state has to be shown once more, or
        // the last one shown would remain.
        if (before >= delay) Show(Share(0));
        return;
    }

    // With a duration of 2, no delay and three loops, time 3.5 gives 1.75 loops: loop 1 at
    // progress 0.75, shown as 0.25 if it runs back. At time 6 the loop stays 2, so progress is 1
    // and not the 0 of a fourth loop.
    const double loopsRun = IsThrough() ? loops : duration > 0 ? (time - delay) / duration : 1;
    const long long current = IsThrough() ? loops - 1 : static_cast<long long>(loopsRun);
    const auto isBackwards = [&](long long index) {
        return loopMode == LoopMode::ThereAndBack && index % 2 == 1;
    };
    if (const long long last = std::exchange(loop, current); last < current) OnLoop(isBackwards(last));

    const auto progress = static_cast<float>(loopsRun - static_cast<double>(current));
    if (IsAlive()) Show(Share(isBackwards(current) ? 1 - progress : progress));
    // `Advance` reports completion for free timelines only, so a nested one has to do it here.
    if (nested && IsAlive() && IsThrough()) Call(onComplete);
}

void Timeline::Advance(double seconds) {
    if (nested) return;
    if (IsOrphaned()) return Kill();
    try {
        Seek(std::max(position, 0.0) + seconds);
    } catch (...) {
        LogFailure();
        return Kill();
    }
    // The owner may have gone during `Seek`, and that counts as a kill.
    if (IsThrough()) End(IsGone(owner) ? onKill : onComplete);
}

void Timeline::End(const Callback<>& report) {
    if (!IsAlive()) return;
    // Life ends before the report, so a callback that ends the timeline again is stopped by the
    // check above.
    EndLife();
    OnEnd();
    Call(report);
}

void Timeline::Call(const Callback<>& callback) const {
    try {
        callback();
    } catch (...) {
        LogFailure();
    }
}

void Timeline::LogFailure() const {
    // Must be called while an exception is being handled, as that is what gets logged.
    const auto component = (target ? target : owner).As<const Component>();
    Log::CurrentException(component ? component->Object().Path() : "a tween");
}

ValueTimeline::ValueTimeline(float seconds, Begin begin) : begin(std::move(begin)) {
    duration = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0;
    easing = kDefaultEase;
}

void ValueTimeline::Show(float share) {
    // `begin` runs at the first showing, so whatever it reads is read after the delay and not when
    // the tween is made.
    if (!apply) apply = begin();
    apply(share);
}

void SequenceTimeline::Append(std::unique_ptr<Timeline> part) {
    // Parts of 2, 3 and 1 seconds that are appended, joined and appended start at 0, 0 and 3, and
    // the whole lasts 4.
    lastStart = duration;
    Join(std::move(part));
}

void SequenceTimeline::Join(std::unique_ptr<Timeline> part) {
    part->nested = true;
    duration = std::max(duration, lastStart + part->Length());
    parts.push_back({lastStart, std::move(part)});
}

bool SequenceTimeline::IsOrphaned() const {
    return Timeline::IsOrphaned() || std::ranges::any_of(parts, [&](const Part& part) {
               // A finished part no longer needs its target if the sequence runs once; with more
               // loops it will be played again.
               return (loops != 1 || !part.timeline->IsThrough()) && part.timeline->IsOrphaned();
           });
}

void SequenceTimeline::Show(float share) {
    ShowAt(share * duration);
}

void SequenceTimeline::OnLoop(bool endedBackwards) {
    // Takes every part to the end of the old loop, including those that a long frame would have
    // jumped over. Only a restart then rewinds them, as a loop that turns back goes on from where
    // it is.
    ShowAt(endedBackwards ? 0 : duration);
    if (loopMode == LoopMode::Restart) ShowAt(-1);
}

void SequenceTimeline::ShowAt(double time) {
    // Of two parts that move the same value, the one nearer to `time` must write last.
    const bool backwards = time < std::exchange(shownTime, time);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[backwards ? parts.size() - 1 - i : i];
        // Parts outside their own time are sought too, and `Seek` holds them at their start or
        // end.
        part.timeline->Seek(time - part.start);
    }
}

void SequenceTimeline::OnEnd() {
    // Parts end with an empty report, so their own callbacks do not run here.
    for (const Part& part : parts) part.timeline->End({});
}

}  // namespace Rungs
