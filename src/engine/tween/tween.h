#pragma once

#include "engine/tween/timeline.h"

namespace Rungs {

/// A handle to a running tween; tweens.h makes them. A tween runs whether or not its handle is kept, from
/// the next animation phase on, and reads its starting value then. It ends when it completes, when it is
/// killed, and quietly when its target is destroyed. The handle is then false and its methods do nothing.
/// What a callback throws is logged. Main thread only.
///
///     pop = Tweens::Scale(card, 1, 0.15f).SetEase(Ease::OutBack).OnComplete({this, &Hand::OnShown});
class Tween {
public:
    Tween() = default;
    /// Hands `timeline` to the engine.
    explicit Tween(std::unique_ptr<Timeline> timeline);

    explicit operator bool() const { return static_cast<bool>(timeline); }
    bool IsPlaying() const { return timeline && !timeline->paused; }

    /// Without one, `kDefaultEase`.
    const Tween& SetEase(Ease ease) const;
    /// The curve, from time 0 to its last key, is stretched over the duration.
    const Tween& SetEase(Curve curve) const;
    const Tween& SetDelay(float seconds) const;
    /// `count` may be `kLoopForever`. There and back again is two loops.
    const Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Without this, the tween follows game time.
    const Tween& SetRealTime(bool realTime = true) const;
    /// Also ends the tween when `owner` is destroyed.
    const Tween& BindTo(Ref<const Referable> owner) const;
    const Tween& OnComplete(Callback<> callback) const;
    /// Called when the tween ends without completing, for whatever reason.
    const Tween& OnKill(Callback<> callback) const;

    void Pause() const;
    void Play() const;
    /// Ends it where it stands.
    void Kill() const;
    /// Jumps to the end and calls the completion callback. Does nothing to one that loops for ever.
    void Complete() const;

private:
    friend class Sequence;

    template <class Field, class Value>
    const Tween& Set(Field Timeline::*field, Value value) const {
        if (timeline) (*timeline).*field = std::move(value);
        return *this;
    }

    Ref<Timeline> timeline;
};

/// Tweens played as one, on the sequence's clock. A part is set up before it is added, and may not loop for
/// ever or be in another sequence (`ArgumentError`). When an unfinished part loses its target, the whole
/// ends.
///
///     Sequence().Append(fadeIn).Join(grow).AppendInterval(1).Append(fadeOut).OnComplete(done);
class Sequence : public Tween {
public:
    /// Starts a new, empty sequence. A field that is to hold one later is a `Tween`.
    Sequence();

    /// After everything added so far.
    const Sequence& Append(const Tween& part) const;
    /// Beside the part appended last.
    const Sequence& Join(const Tween& part) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(Callback<> callback) const;

private:
    const Sequence& Add(const Tween& part, void (SequenceTimeline::*place)(std::unique_ptr<Timeline>)) const;
};

namespace Tweens {

/// Kills every tween of `target` that is not part of a sequence.
void KillAll(const Ref<const Referable>& target);

}  // namespace Tweens
}  // namespace Rungs
