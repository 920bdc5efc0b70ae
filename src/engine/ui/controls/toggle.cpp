/*
 * Clicks and code both flip the switch through `SetOn`, which updates the two objects before it
 * notifies.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/stored/fields.h"

namespace Rungs {

void Toggle::SetOn(bool value) {
    // An equal value ends here, so a listener that sets the same state again does not start a
    // loop.
    if (std::exchange(isOn, value) == value) return;
    ShowValue();
    onValueChanged.Invoke(value);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Toggle::OnPointerClick(const PointerInfo&) {
    if (IsInteractable()) SetOn(!isOn);
}

void Toggle::ShowValue() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

void Toggle::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields("isOn", isOn);
    fields("whenOn", whenOn);
    fields("whenOff", whenOff);
    fields("onValueChanged", onValueChanged);
}

}  // namespace Rungs
