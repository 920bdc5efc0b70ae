/*
 * Keeps the running tweens moving and gives their handles something to act on. A new `Tween` hands
 * its timeline to the `TweenRunner` and keeps a `Ref` to it; the setters then write straight into
 * that timeline's fields. In every animation phase `Step` advances the timelines that are not
 * paused and drops those that have ended. Adding a tween to a `Sequence` takes its timeline out of
 * the runner, so that the sequence's clock moves it from then on.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "base/core/error.h"
#include "engine/core/engine.h"

namespace Rungs {
namespace {

/// Owns the timelines that are in no sequence. Their callbacks may add to the list and take from it at any
/// time, so it is walked by index and only `Step` closes its gaps.
class TweenRunner : public Referable {
public:
    TweenRunner() { Engine::Current().On(Phase::Animation).Add({this, &TweenRunner::Step}); }

    void Add(std::unique_ptr<Timeline> timeline) { timelines.push_back(std::move(timeline)); }

    std::unique_ptr<Timeline> Take(const Timeline* wanted) {
        // Searched from the newest, since a part is usually made just before it is added. The slot
        // found is left empty for `Step` to erase, as erasing here would shift the indices of a
        // walk in progress.
        const auto found =
            std::ranges::find(timelines.rbegin(), timelines.rend(), wanted, &std::unique_ptr<Timeline>::get);
        return found == timelines.rend() ? nullptr : std::move(*found);
    }

    template <class Visit>
    void ForEachRunning(Visit visit) {
        // The count is read once, so a timeline that a callback adds waits for the next walk.
        for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
            if (timelines[i] && timelines[i]->IsAlive()) visit(*timelines[i]);
        }
    }

private:
    void Step() {
        ForEachRunning([](Timeline& timeline) {
            if (!timeline.paused) {
                timeline.Advance(Time::Delta(timeline.realTime));
            } else if (timeline.IsOrphaned()) {
                // `Advance` is what ends an orphaned timeline, and a paused one never gets there,
                // so it is ended here.
                timeline.Kill();
            }
        });
        std::erase_if(timelines, [](const auto& timeline) { return !timeline || !timeline->IsAlive(); });
    }

    std::vector<std::unique_ptr<Timeline>> timelines;
};

Tween Interval(float seconds) {
    // Changes nothing and only takes up time.
    return Tween(std::make_unique<ValueTimeline>(seconds, [] { return [](float) {}; }));
}

}  // namespace

// The `Ref` is set before the body moves the parameter of the same name into the runner.
Tween::Tween(std::unique_ptr<Timeline> timeline) : timeline(timeline.get()) {
    Slot<TweenRunner>().Add(std::move(timeline));
}

const Tween& Tween::SetEase(Ease ease) const {
    return Set(&Timeline::easing, ease);
}

const Tween& Tween::SetEase(Curve curve) const {
    return Set(&Timeline::easing, std::move(curve));
}

const Tween& Tween::SetDelay(float seconds) const {
    return Set(&Timeline::delay, std::max(0.0f, seconds));
}

const Tween& Tween::SetLoops(int count, LoopMode mode) const {
    // Every negative count means for ever and 0 counts as one loop: -5 becomes -1, 0 becomes 1 and
    // 3 stays 3.
    return Set(&Timeline::loops, count < 0 ? kLoopForever : std::max(count, 1))
        .Set(&Timeline::loopMode, mode);
}

const Tween& Tween::SetRealTime(bool realTime) const {
    return Set(&Timeline::realTime, realTime);
}

const Tween& Tween::BindTo(Ref<const Referable> owner) const {
    return Set(&Timeline::owner, std::move(owner));
}

const Tween& Tween::OnComplete(Callback<> callback) const {
    return Set(&Timeline::onComplete, std::move(callback));
}

const Tween& Tween::OnKill(Callback<> callback) const {
    return Set(&Timeline::onKill, std::move(callback));
}

void Tween::Pause() const {
    Set(&Timeline::paused, true);
}

void Tween::Play() const {
    Set(&Timeline::paused, false);
}

void Tween::Kill() const {
    if (timeline) timeline->Kill();
}

void Tween::Complete() const {
    if (timeline && timeline->loops != kLoopForever) timeline->Advance(timeline->Length());
}

// `Add` relies on this when it casts the timeline to `SequenceTimeline`.
Sequence::Sequence() : Tween(std::make_unique<SequenceTimeline>()) {}

const Sequence& Sequence::Append(const Tween& part) const {
    return Add(part, &SequenceTimeline::Append);
}

const Sequence& Sequence::Join(const Tween& part) const {
    return Add(part, &SequenceTimeline::Join);
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    return Append(Interval(seconds));
}

const Sequence& Sequence::AppendCallback(Callback<> callback) const {
    // The callback rides on an interval of no length, as its completion callback.
    return Append(Interval(0).OnComplete(std::move(callback)));
}

const Sequence& Sequence::Add(const Tween& part,
                              void (SequenceTimeline::*place)(std::unique_ptr<Timeline>)) const {
    // The sequence has ended, so the part is killed too; otherwise it would run by itself.
    if (!timeline) part.Kill();
    if (!timeline || !part) return *this;
    // A sequence added to itself would come to own itself.
    const bool fits = part.timeline->loops != kLoopForever && part.timeline != timeline;
    // A part of another sequence is no longer in the runner, so `Take` finds nothing and the error
    // below covers that case too.
    std::unique_ptr<Timeline> taken = fits ? Slot<TweenRunner>().Take(part.timeline.Get()) : nullptr;
    if (!taken) throw ArgumentError("A part of a sequence must have an end and be in no other sequence");
    (static_cast<SequenceTimeline&>(*timeline).*place)(std::move(taken));
    return *this;
}

void Tweens::KillAll(const Ref<const Referable>& target) {
    // Intervals and sequences have no target, so an empty one would match and kill them all.
    if (!target) return;
    Slot<TweenRunner>().ForEachRunning([&](Timeline& timeline) {
        if (timeline.target == target) timeline.Kill();
    });
}

}  // namespace Rungs
