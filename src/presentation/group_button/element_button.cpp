/*
 * Draws a group member by its selection state instead of by the usual button states. Pointer
 * events and `OnEnable` end in `UpdateState`, which picks a look for `TransitionTo`; a press shows
 * its own look until release or exit. A click is passed to the nearest `GroupButton` above, which
 * changes `state` and asks for a redraw.
 */
#include "presentation/group_button/element_button.h"

#include "engine/essentials.h"
#include "presentation/group_button/group_button.h"

namespace Rungs::Brask::GroupButtonSystem {

void ElementButton::UpdateState() {
    // Disabled outranks selection; `state` is kept, so the selected look returns once the button
    // is interactable again.
    if (!IsInteractable()) return TransitionToDisabled();
    switch (state) {
        case ELState::UnSelected:
            return TransitionToNormal();
        case ELState::Selected:
            return TransitionToSelected();
        case ELState::Select:
            return Log::Info("WTF");
    }
}

void ElementButton::TransitionTo(ControlState look) {
    if (Transition() != ControlTransition::ColorTint) {
        // The base version is named explicitly because the override in this class draws nothing.
        Button::ShowState(look);
    } else if (const Ref<Graphic> graphic = TargetGraphic()) {
        // The colour itself, where other buttons multiply it.
        graphic->SetColor(Colors()[look]);
    }
}

void ElementButton::ShowState(ControlState shown) {
    const bool isInteractable = shown != ControlState::Disabled;
    // The old value is replaced before the call, so repeated reports of the same condition redraw
    // nothing.
    if (std::exchange(interactableOld, isInteractable) != isInteractable) OnInteractableChanged();
}

void ElementButton::OnEnable() {
    Button::OnEnable();
    UpdateState();
}

void ElementButton::OnPointerDown(const PointerInfo& pointer) {
    Button::OnPointerDown(pointer);
    if (IsInteractable()) TransitionToPressed();
}

void ElementButton::OnPointerUp(const PointerInfo& pointer) {
    Button::OnPointerUp(pointer);
    UpdateState();
}

void ElementButton::OnPointerExit(const PointerInfo& pointer) {
    Button::OnPointerExit(pointer);
    UpdateState();
}

void ElementButton::OnPointerClick(const PointerInfo& pointer) {
    Button::OnPointerClick(pointer);
    // The click listeners run by the base class may have destroyed or disabled this button.
    if (!IsAlive() || !IsInteractable()) return;
    const Ref<GroupButton> group = GetComponentInParent<GroupButton>();
    if (group && group->IsInReach(*this)) group->Select(this);
}

}  // namespace Rungs::Brask::GroupButtonSystem
