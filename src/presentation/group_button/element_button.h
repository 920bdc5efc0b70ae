#pragma once

#include "engine/ui/controls/button.h"

namespace Rungs::Brask::GroupButtonSystem {

/// `Select` lasts only while the listeners that may veto the selection run.
enum class ELState { Select = 0, Selected = 1, UnSelected = 3 };

/// A member of the nearest `GroupButton` above it. Its transition shows whether it is selected.
class ElementButton final : public Button {
public:
    ELState State() const { return state; }
    /// A listener of the group's `onSelect` sets this to veto the selection.
    bool IsCancelEventSelect() const { return isCancelEventSelect; }
    void SetIsCancelEventSelect(bool value) { isCancelEventSelect = value; }

    /// Shows the look that goes with its state.
    void UpdateState();
    void OnInteractableChanged() { UpdateState(); }
    void TransitionToNormal() { TransitionTo(ControlState::Normal); }
    void TransitionToPressed() { TransitionTo(ControlState::Pressed); }
    void TransitionToSelected() { TransitionTo(ControlState::Selected); }
    void TransitionToDisabled() { TransitionTo(ControlState::Disabled); }
    /// A member has no such look.
    void TransitionToHighLighted() {}
    void ResetAllTrigger() { ResetTriggers(); }

    void OnEnable() override;
    void OnPointerDown(const PointerInfo& pointer) override;
    void OnPointerUp(const PointerInfo& pointer) override;
    void OnPointerExit(const PointerInfo& pointer) override;
    void OnPointerClick(const PointerInfo& pointer) override;

private:
    friend class GroupButton;

    /// Only watches for the button becoming, or ceasing to be, interactable.
    void ShowState(ControlState shown) override;
    void TransitionTo(ControlState look);

    bool interactableOld = true;
    ELState state = ELState::UnSelected;
    bool isCancelEventSelect = false;
};

}  // namespace Rungs::Brask::GroupButtonSystem
