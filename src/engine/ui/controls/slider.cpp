/*
 * Keeps a value within its limits and places the fill and handle to match. Presses and drags
 * become a share of the track, and that, like new limits and values set by code, ends in
 * `SetValue`, which stores, shows and then notifies.
 */
#include "engine/ui/controls/slider.h"

#include <cmath>

#include "engine/stored/fields.h"
#include "engine/ui/screen_points.h"

namespace Rungs {
namespace {

void AnchorAlong(UiRect& rect, int axis, float from, float to) {
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float newValue) {
    // Rounds first, then limits. If the limits cross, the minimum wins, and a NaN becomes the
    // minimum as well.
    newValue = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
    const bool changed = std::exchange(value, newValue) != newValue;
    // Shown even if the value is the same, because a new limit changes its share of the range.
    ShowValue();
    if (changed) onValueChanged.Invoke(newValue);
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
}

void Slider::SetMinValue(float limit) {
    minValue = limit;
    SetValue(value);
}

void Slider::SetMaxValue(float limit) {
    maxValue = limit;
    SetValue(value);
}

void Slider::ShowValue() {
    // `share` is how full the slider is; `place` is where that lies along the axis from left or
    // bottom. They differ only in the reversed directions.
    const float share = NormalizedValue(), place = IsReversed() ? 1 - share : share;
    if (handle) AnchorAlong(*handle, Axis(), place, place);
    if (!fill) return;

    const Ref<Image> image = fill->GetComponent<Image>();
    if (image && image->GetFillMethod() != FillMethod::None) {
        image->SetFillAmount(share);
    } else {
        // Reversed, the fill hangs from the far end: a share of 0.3 stretches it from 0.7 to 1.
        AnchorAlong(*fill, Axis(), IsReversed() ? place : 0, IsReversed() ? 1 : place);
    }
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::OnPointerDown(const PointerInfo& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerInfo& pointer) {
    if (!IsInteractable()) return;
    const Ref<UiRect>& moving = handle ? handle : fill;
    // The pointer is measured on the parent of the handle, or of the fill without one, since their
    // anchors are fractions of that rectangle.
    const UiRect& track = moving && moving->Parent() ? RectOf(*moving->Parent()) : RectOf(*this);
    const Rect area = track.LocalRect();
    const std::optional<Vec2> local = ScreenToLocalPoint(track, pointer.position, RenderCameraOf(track));
    if (!local || area.Size()[Axis()] <= 0) return;
    const float place = (*local - area.Min())[Axis()] / area.Size()[Axis()];
    // May lie outside 0 to 1 when the pointer leaves the track; `SetValue` limits it.
    SetNormalizedValue(IsReversed() ? 1 - place : place);
}

void Slider::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("value", value);
    fields("wholeNumbers", wholeNumbers);
    fields("direction", direction);
    fields("fill", fill);
    fields("handle", handle);
    fields("onValueChanged", onValueChanged);
}

}  // namespace Rungs
