/*
 * Records groups and clips in the roles of their rectangles while they are enabled, and asks for a
 * redraw when that changes the picture. A group also refreshes the controls below it, since their
 * look depends on whether it is interactable.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/engine.h"
#include "engine/stored/fields.h"
#include "engine/ui/controls/control.h"

namespace Rungs {

void CanvasGroup::SetAlpha(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // While the group is inactive no redraw is needed, because `OnEnable` asks for one.
    if (std::exchange(alpha, value) != value && IsActiveAndEnabled()) RequestRedraw();
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) RefreshControls();
}

void CanvasGroup::OnEnable() {
    if (UiRect* rect = UiRect::Of(Object())) rect->roles.group = this;
    // An interactable group does not affect its controls, so switching it on or off leaves their
    // look alone.
    if (!interactable) RefreshControls();
    RequestRedraw();
}

void CanvasGroup::OnDisable() {
    if (UiRect* rect = UiRect::Of(Object())) rect->roles.group = nullptr;
    if (!interactable) RefreshControls();
    RequestRedraw();
}

void CanvasGroup::RefreshControls() {
    for (const Ref<Control>& control : Object().GetComponentsInChildren<Control>()) {
        if (control) control->RefreshLook();
    }
}

void CanvasGroup::Fields(FieldList& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

void Clip::OnEnable() {
    RectOf(*this).roles.clips = true;
    RequestRedraw();
}

void Clip::OnDisable() {
    RectOf(*this).roles.clips = false;
    RequestRedraw();
}

}  // namespace Rungs
