#pragma once

#include "engine/stored/event_list.h"
#include "engine/ui/controls/control.h"

namespace Rungs {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value in a range, shown by a fill and a handle, either of which may be missing. Each runs the length of
/// its own parent. A fill whose image has a fill method is filled; any other is stretched.
class Slider : public Control, public DragHandler {
public:
    float Value() const { return value; }
    /// Keeps it in range, and raises `onValueChanged` if that is a change.
    void SetValue(float newValue);
    /// From 0 to 1; 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }
    float MinValue() const { return minValue; }
    void SetMinValue(float limit);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit);

    Ref<UiRect> FillRect() const { return fill; }

    void OnEnable() override;
    void OnPointerDown(const PointerInfo& pointer) override;
    bool DragsAlong(int) const override { return IsInteractable(); }
    void OnDrag(const PointerInfo& pointer) override;
    void Fields(FieldList& fields) override;

    EventList<float> onValueChanged;

private:
    int Axis() const { return direction >= SliderDirection::BottomToTop ? 1 : 0; }
    bool IsReversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }
    void ShowValue();

    float minValue = 0, maxValue = 1, value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<UiRect> fill, handle;
};

}  // namespace Rungs
