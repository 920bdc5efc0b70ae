#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "base/core/callback.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace Rungs {

/// The number of loops of a tween that never completes.
inline constexpr int kLoopForever = -1;

/// With `ThereAndBack` every second loop runs backwards.
enum class LoopMode { Restart, ThereAndBack };

/// What a `Tween` handle stands for: something that can show itself at any moment of its length.
class Timeline : public Referable {
public:
    /// With the delay and every loop.
    double Length() const;
    /// A negative time is before the beginning.
    void Seek(double time);
    /// Moves a timeline that is in no sequence, and ends it when it is through, orphaned or throws.
    void Advance(double seconds);
    void Kill() { End(onKill); }
    /// Whether something that it still needs has been destroyed.
    virtual bool IsOrphaned() const;

    std::variant<Ease, Curve> easing = Ease::Linear;
    double delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool realTime = false;
    bool paused = false;
    Ref<const Referable> target, owner;
    Callback<> onComplete, onKill;

protected:
    /// `share` is eased, so it may lie outside 0 to 1.
    virtual void Show(float share) = 0;
    /// The loop before has run to its end.
    virtual void OnLoop(bool /*endedBackwards*/) {}
    virtual void OnEnd() {}

    /// Of one loop.
    double duration = 0;

private:
    friend class SequenceTimeline;

    float Share(float progress) const;
    bool IsThrough() const { return position >= Length(); }
    void End(const Callback<>& report);
    void Call(const Callback<>& callback) const;
    void LogFailure() const;

    double position = -1;
    long long loop = 0;
    bool nested = false;
};

/// Takes one value from where it is found to where it should go.
class ValueTimeline final : public Timeline {
public:
    using Apply = std::function<void(float share)>;
    /// Called at the first step, to read the starting value.
    using Begin = std::function<Apply()>;

    ValueTimeline(float seconds, Begin begin);

private:
    void Show(float share) override;

    Begin begin;
    Apply apply;
};

/// Timelines laid out one after another or side by side.
class SequenceTimeline final : public Timeline {
public:
    void Append(std::unique_ptr<Timeline> part);
    void Join(std::unique_ptr<Timeline> part);
    bool IsOrphaned() const override;

private:
    struct Part {
        double start = 0;
        std::unique_ptr<Timeline> timeline;
    };

    void Show(float share) override;
    void OnLoop(bool endedBackwards) override;
    void OnEnd() override;
    void ShowAt(double time);

    std::vector<Part> parts;
    double lastStart = 0;
    double shownTime = -1;
};

}  // namespace Rungs
