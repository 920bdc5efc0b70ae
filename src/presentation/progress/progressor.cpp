/*
 * Holds the numbers of a progress bar and passes changes on to views and listeners. The ordinary
 * setters go through `ChangeValue` or `ChangeAnimateValue`: `Store` clamps the number, the mode
 * decides how the animate value follows, the views are updated, and the events come last. In
 * Smooth mode the `Glide` routine moves the animate value frame by frame and reports each step in
 * the same order. The stored numbers stay unrounded, since rounding is done on reading.
 */
#include "presentation/progress/progressor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/routine/waits.h"
#include "engine/stored/fields.h"

namespace Rungs::Brask::UI::ProgressSystem {
namespace {

void Raise(const ProgressorEngineEvent& event, float number) {
    Guarded([&] { event.Invoke(number); });
}

// The caller works out both numbers before the first listener runs, so a listener that moves the
// bar does not alter the progress passed here. An exception that leaves the first event skips the
// second.
void RaisePair(const ProgressorEngineEvent& valueEvent, float value,
               const ProgressorEngineEvent& progressEvent, float progress) {
    Guarded([&] {
        valueEvent.Invoke(value);
        progressEvent.Invoke(progress);
    });
}

}  // namespace

// Rounds down below zero as well: -1.5 is shown as -2.
float Progressor::Shown(float number) const {
    return wholeNumbers ? std::floor(number) : number;
}

// Expects a number that has been through `Shown`. With whole numbers, 3.7 in a range of 0 to 10
// counts as 3 and gives 0.3. Bounds of 0.2 and 0.8 then both become 0, which makes the range empty
// too.
float Progressor::ProgressOf(float shownValue) const {
    const float range = MaxValue() - MinValue();
    return range == 0 ? 0 : (shownValue - MinValue()) / range;
}

float Progressor::ValueAt(float progress) const {
    // Works on the unrounded bounds: 0.25 in a range of 10 to 20 is 12.5, and 1.5 is held to 20.
    return std::lerp(minValue, maxValue, std::clamp(progress, 0.0f, 1.0f));
}

bool Progressor::Store(float& field, float number) const {
    const float clamped = number < minValue ? minValue : std::min(number, maxValue);
    // `exchange` hands back the old number, so sending 15 to a field that holds 10, in a range of
    // 0 to 10, counts as no change.
    return std::exchange(field, clamped) != clamped;
}

bool Progressor::ChangeValue(float number, Tell tell) {
    if (!Store(value, number)) return false;
    const bool instant = animateValueMode == AnimateValueMode::Instant;
    // The stored copy is kept level, so that a later switch to Smooth has no old gap to glide
    // over.
    if (instant) animateValue = value;
    GlideIfSmooth();
    if (tell != Tell::Nobody) UpdateProgressTarget();
    if (tell == Tell::Everyone) {
        NotifyValueAndProgressChanged();
        if (instant) NotifyAnimateValueAndAnimateProgressChanged();
    }
    return true;
}

// In Smooth mode the number is only a new starting point, from which the glide returns to the
// value.
bool Progressor::ChangeAnimateValue(float number, Tell tell) {
    if (!Store(animateValue, number)) return false;
    GlideIfSmooth();
    if (tell != Tell::Nobody) UpdateProgressTarget();
    if (tell == Tell::Everyone) NotifyAnimateValueAndAnimateProgressChanged();
    return true;
}

void Progressor::GlideIfSmooth() {
    if (animateValueMode == AnimateValueMode::Smooth) {
        StartAnimateValueMachine();
    } else if (animateValueMode != AnimateValueMode::Instant &&
               animateValueMode != AnimateValueMode::Custom) {
        Log::Error("Chưa code cho animate value này: " + EnumName(animateValueMode));
    }
}

void Progressor::SetValueAndAnimateValue(float number) {
    SetValueAndAnimateValueSilent(number);
    NotifyValueAndProgressChanged();
    NotifyAnimateValueAndAnimateProgressChanged();
}

void Progressor::SetValueAndAnimateValueSilent(float number) {
    // Both calls tell nobody, so that the views are updated once, with both numbers in place. A
    // glide started by this one waits a frame first, and ends if it then finds the two equal.
    ChangeValue(number, Tell::Nobody);
    ChangeAnimateValue(number, Tell::Nobody);
    UpdateProgressTarget();
}

void Progressor::SetValue_Editor(float number) {
    // Goes straight to `Store`, so that neither the copy of Instant mode nor a glide follows.
    if (!Store(value, number)) return;
    UpdateProgressTarget();
    NotifyValueAndProgressChanged();
}

void Progressor::SetAnimateValue_Editor(float number) {
    if (!Store(animateValue, number)) return;
    UpdateProgressTarget();
    NotifyAnimateValueAndAnimateProgressChanged();
}

void Progressor::ChangeMinValue(float number, Tell tell) {
    // In a range of 0 to 10, a minimum of 12 gives 12 to 12.
    if (number != minValue) ChangeRange(number, std::max(number, maxValue), tell);
}

void Progressor::ChangeMaxValue(float number, Tell tell) {
    ChangeRange(std::min(number, minValue), number, tell);
}

void Progressor::ChangeRange(float min, float max, Tell tell) {
    minValue = min;
    maxValue = max;
    // Both bounds are in place by now, so this clamps to the new range: 8 becomes 5 when 0 to 10
    // shrinks to 0 to 5.
    const bool valueMoved = ChangeValue(value, Tell::Nobody);
    const bool animateValueMoved = ChangeAnimateValue(animateValue, Tell::Nobody);
    UpdateProgressTarget();
    if (tell != Tell::Everyone) return;
    if (valueMoved) NotifyValueChanged();
    // Progress depends on the range, so it is reported even when the value stayed: 5 is 0.5 of 0
    // to 10, but 0.25 of 0 to 20.
    NotifyProgressChanged();
    if (animateValueMoved) NotifyAnimateValueChanged();
    NotifyAnimateProgressChanged();
}

void Progressor::SetAnimateValueMode(AnimateValueMode mode) {
    if (std::exchange(animateValueMode, mode) == mode) return;
    if (mode == AnimateValueMode::Smooth) return StartAnimateValueMachine();
    // A glide left running would go on moving the animate value.
    StopAnimateValueMachine();
    if (mode != AnimateValueMode::Instant && mode != AnimateValueMode::Custom) {
        Log::Error("Not code for AnimateValueMode: " + EnumName(mode));
    }
}

void Progressor::SetWholeNumbers(bool whole) {
    // The stored numbers stay as they are, but what is read from them may now differ, progress
    // included.
    if (std::exchange(wholeNumbers, whole) != whole) ReportAll();
}

bool Progressor::AddProgressTarget(Ref<ProgressTarget> target) {
    if (std::ranges::count(listProgressTarget, target) > 0) return false;
    // Listed before its first update, so a view that throws there stays listed.
    listProgressTarget.push_back(target);
    target->UpdateTarget(*this);
    return true;
}

bool Progressor::RemoveProgressTarget(const Ref<ProgressTarget>& target) {
    return std::erase(listProgressTarget, target) > 0;
}

void Progressor::ForeachListProgressTarget(const Callback<ProgressTarget&>& action) const {
    // A copy, since a view can activate objects whose hooks change the list.
    for (const Ref<ProgressTarget>& target : std::vector(listProgressTarget)) {
        if (target) action(*target);
    }
}

void Progressor::UpdateProgressTarget() const {
    // The guard lets a setter go on to its events after a view has thrown.
    Guarded([this] {
        ForeachListProgressTarget([this](ProgressTarget& target) { target.UpdateTarget(*this); });
    });
}

void Progressor::StartAnimateValueMachine() {
    // A running glide is left alone, since it reads `value` anew in each frame and so follows a
    // target that moves.
    if (!smoothing && value != animateValue && IsActiveAndEnabled()) smoothing = StartRoutine(Glide());
}

Routine Progressor::Glide() {
    co_await NextFrame();
    while (animateValue != value) {
        const float step = Time::GameDelta() * animateValueSpeed;
        const float distance = value - animateValue;
        // The last step lands exactly on the value, which the loop's test needs in order to end.
        // From 0 to 1 at speed 2, with frames of 0.2 seconds, the steps of 0.4 give 0.4, 0.8 and
        // 1.
        animateValue = std::abs(distance) <= step ? value : animateValue + (distance > 0 ? step : -step);
        UpdateProgressTarget();
        NotifyAnimateValueAndAnimateProgressChanged();
        co_await NextFrame();
    }
}

void Progressor::NotifyValueChanged() const {
    Raise(onValueChanged, Value());
}

void Progressor::NotifyProgressChanged() const {
    Raise(onProgressChanged, Progress());
}

void Progressor::NotifyAnimateValueChanged() const {
    Raise(onAnimateValueChanged, AnimateValue());
}

void Progressor::NotifyAnimateProgressChanged() const {
    Raise(onAnimateProgressChanged, AnimateProgress());
}

void Progressor::NotifyValueAndProgressChanged() const {
    RaisePair(onValueChanged, Value(), onProgressChanged, Progress());
}

void Progressor::NotifyAnimateValueAndAnimateProgressChanged() const {
    RaisePair(onAnimateValueChanged, AnimateValue(), onAnimateProgressChanged, AnimateProgress());
}

void Progressor::ReportAll() const {
    UpdateProgressTarget();
    NotifyValueAndProgressChanged();
    NotifyAnimateValueAndAnimateProgressChanged();
}

void Progressor::Fields(FieldList& fields) {
    // The members are listed directly and not through the setters, so loading them tells no view
    // or listener. `ReportAll` does that on the first frame.
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("value", value);
    fields("animateValueMode", animateValueMode);
    fields("animateValue", animateValue);
    fields("animateValueSpeed", animateValueSpeed);
    fields("wholeNumbers", wholeNumbers);
    fields("listProgressTarget", listProgressTarget);
    fields("onValueChanged", onValueChanged);
    fields("onProgressChanged", onProgressChanged);
    fields("onAnimateValueChanged", onAnimateValueChanged);
    fields("onAnimateProgressChanged", onAnimateProgressChanged);
}

}  // namespace Rungs::Brask::UI::ProgressSystem
