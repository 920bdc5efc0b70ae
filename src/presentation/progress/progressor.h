#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/stored/event_list.h"
#include "presentation/progress/progress_target.h"

namespace Rungs::Brask::UI::ProgressSystem {

/// How the animate value follows the value: at once, at a fixed speed, or as the caller sets it.
enum class AnimateValueMode { Instant, Smooth, Custom };

using ProgressorEngineEvent = EventList<float>;

/// The model of a progress bar: a value in a range, and an "animate" value that trails it.
///
/// A setter clamps to the range and, if that changes anything, updates the views and raises the events; its
/// `Silent` form raises none. What views and listeners throw is logged. Main thread only.
class Progressor final : public Component {
public:
    /// With `WholeNumbers` these are rounded down, and so are the numbers that progress is made from.
    float Value() const { return Shown(value); }
    float AnimateValue() const {
        return Shown(animateValueMode == AnimateValueMode::Instant ? value : animateValue);
    }
    float MinValue() const { return Shown(minValue); }
    float MaxValue() const { return Shown(maxValue); }
    /// From 0 to 1; 0 for an empty range.
    float Progress() const { return ProgressOf(Value()); }
    float AnimateProgress() const { return ProgressOf(AnimateValue()); }
    float InverseProgress() const { return 1 - Progress(); }
    float InverseAnimateProgress() const { return 1 - AnimateProgress(); }

    float GetValue() const { return Value(); }
    float GetAnimateValue() const { return AnimateValue(); }
    float GetMinValue() const { return MinValue(); }
    float GetMaxValue() const { return MaxValue(); }
    float GetProgress() const { return Progress(); }
    float GetAnimateProgress() const { return AnimateProgress(); }

    bool IsProgressMax() const { return value == maxValue; }
    bool IsProgressMin() const { return value == minValue; }
    bool IsAnimateProgressMax() const { return animateValue == maxValue; }
    bool IsAnimateProgressMin() const { return animateValue == minValue; }

    void SetValue(float number) { ChangeValue(number, Tell::Everyone); }
    void SetValueSilent(float number) { ChangeValue(number, Tell::Views); }
    void SetAnimateValue(float number) { ChangeAnimateValue(number, Tell::Everyone); }
    void SetAnimateValueSilent(float number) { ChangeAnimateValue(number, Tell::Views); }
    void SetProgress(float progress) { SetValue(ValueAt(progress)); }
    void SetProgressSilent(float progress) { SetValueSilent(ValueAt(progress)); }
    void SetAnimateProgress(float progress) { SetAnimateValue(ValueAt(progress)); }
    void SetAnimateProgressSilent(float progress) { SetAnimateValueSilent(ValueAt(progress)); }
    void SetInverseProgress(float progress) { SetProgress(1 - progress); }
    void SetInverseAnimateProgress(float progress) { SetAnimateProgress(1 - progress); }
    /// These two report even when nothing changes.
    void SetValueAndAnimateValue(float number);
    void SetValueAndAnimateValueSilent(float number);
    /// For editing tools: these change the one number, whatever the mode.
    void SetValue_Editor(float number);
    void SetAnimateValue_Editor(float number);

    /// A bound that is moved past the other takes it along. Setting the maximum always reports.
    void SetMinValue(float number) { ChangeMinValue(number, Tell::Everyone); }
    void SetMinValueSilent(float number) { ChangeMinValue(number, Tell::Views); }
    void SetMaxValue(float number) { ChangeMaxValue(number, Tell::Everyone); }
    void SetMaxValueSilent(float number) { ChangeMaxValue(number, Tell::Views); }

    AnimateValueMode GetAnimateValueMode() const { return animateValueMode; }
    void SetAnimateValueMode(AnimateValueMode mode);
    /// In units of value per second of game time.
    float AnimateValueSpeed() const { return animateValueSpeed; }
    void SetAnimateValueSpeed(float speed) { animateValueSpeed = speed; }
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);

    /// False if it is listed already. Otherwise it is updated at once, and what it throws reaches the caller.
    bool AddProgressTarget(Ref<ProgressTarget> target);
    bool RemoveProgressTarget(const Ref<ProgressTarget>& target);
    int CountProgressTarget() const { return static_cast<int>(listProgressTarget.size()); }
    /// Passes over views that have been destroyed.
    void ForeachListProgressTarget(const Callback<ProgressTarget&>& action) const;
    /// A view that throws ends the pass.
    void UpdateProgressTarget() const;

    /// Lets the animate value glide to the value, from the next frame on. A disabled bar waits.
    void StartAnimateValueMachine();
    void StopAnimateValueMachine() { StopRoutine(smoothing); }

    void NotifyValueChanged() const;
    void NotifyProgressChanged() const;
    void NotifyAnimateValueChanged() const;
    void NotifyAnimateProgressChanged() const;
    void NotifyValueAndProgressChanged() const;
    void NotifyAnimateValueAndAnimateProgressChanged() const;

    void Fields(FieldList& fields) override;
    void OnFirstFrame() override { ReportAll(); }
    void OnEnable() override { StartAnimateValueMachine(); }
    void OnDisable() override { StopAnimateValueMachine(); }

    ProgressorEngineEvent onValueChanged, onProgressChanged, onAnimateValueChanged, onAnimateProgressChanged;

private:
    enum class Tell { Nobody, Views, Everyone };

    float Shown(float number) const;
    float ProgressOf(float shownValue) const;
    float ValueAt(float progress) const;
    /// Clamps `number` into `field`; false if that is what it held.
    bool Store(float& field, float number) const;
    bool ChangeValue(float number, Tell tell);
    bool ChangeAnimateValue(float number, Tell tell);
    void ChangeMinValue(float number, Tell tell);
    void ChangeMaxValue(float number, Tell tell);
    void ChangeRange(float min, float max, Tell tell);
    void GlideIfSmooth();
    void ReportAll() const;
    Routine Glide();

    float minValue = 0, maxValue = 1, value = 0;
    AnimateValueMode animateValueMode = AnimateValueMode::Instant;
    float animateValue = 0;
    float animateValueSpeed = 2;
    bool wholeNumbers = false;
    std::vector<Ref<ProgressTarget>> listProgressTarget;
    RoutineHandle smoothing;
};

}  // namespace Rungs::Brask::UI::ProgressSystem
