#pragma once

#include "engine/stored/event_list.h"
#include "engine/ui/controls/control.h"

namespace Rungs {

/// A switch that a tap flips.
class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool value);

    void OnEnable() override;
    void OnPointerClick(const PointerInfo& pointer) override;
    void Fields(FieldList& fields) override;

    EventList<bool> onValueChanged;

private:
    void ShowValue();

    bool isOn = true;
    Ref<SceneObject> whenOn, whenOff;
};

}  // namespace Rungs
