#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/pointer/handlers.h"

namespace Rungs {

/// `Highlighted` is under a finger that went down elsewhere. `Selected` is for controls that stay chosen.
enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

/// How a control shows its state.
enum class ControlTransition { None, ColorTint, SpriteSwap, Animation };

/// A value for each state of a control.
template <class T>
struct PerState {
    const T& operator[](ControlState state) const {
        const T* all[] = {&normal, &highlighted, &pressed, &selected, &disabled};
        return *all[static_cast<int>(state)];
    }

    template <class List>
    void Fields(List& fields) {
        fields("normal", normal);
        fields("highlighted", highlighted);
        fields("pressed", pressed);
        fields("selected", selected);
        fields("disabled", disabled);
    }

    T normal, highlighted, pressed, selected, disabled;
};

/// What buttons, toggles and sliders share. A control takes the pointer over its whole rectangle, and over
/// the graphics of its children.
class Control : public Component, public PointerHandler {
public:
    /// Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own flag and that of every canvas group around it.
    bool IsInteractable() const;

    ControlTransition Transition() const { return transition; }
    void SetTransition(ControlTransition value);
    /// The graphic that shows the state: the stored one, else the one on its own object.
    Ref<Graphic> TargetGraphic() const;
    Ref<Image> TargetImage() const { return TargetGraphic().As<Image>(); }
    const PerState<Color>& Colors() const { return colors; }
    /// A state without a sprite shows the image's own.
    const PerState<Ref<Sprite>>& Sprites() const { return sprites; }
    const PerState<std::string>& Triggers() const { return triggers; }

    /// Shows the present state again; for whoever changes what it depends on.
    void RefreshLook();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { RefreshLook(); }
    void OnPointerEnter(const PointerInfo& pointer) override;
    void OnPointerDown(const PointerInfo& pointer) override;
    void OnPointerUp(const PointerInfo& pointer) override;
    void OnPointerExit(const PointerInfo& pointer) override;
    void Fields(FieldList& fields) override;

protected:
    /// Applies the transition. Called when the control is enabled and whenever its state changes.
    virtual void ShowState(ControlState state);
    /// Resets the five triggers of the animation player on its object.
    void ResetTriggers();

private:
    void SetTrigger(ControlState state);

    bool interactable = true;
    ControlTransition transition = ControlTransition::ColorTint;
    Ref<Graphic> targetGraphic;
    PerState<Color> colors{{}, {}, {0.78f, 0.78f, 0.78f, 1}, {}, {0.78f, 0.78f, 0.78f, 0.5f}};
    PerState<Ref<Sprite>> sprites;
    PerState<std::string> triggers{"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};

    bool pointerInside = false, pointerDown = false;
    std::optional<ControlState> shownState;
};

}  // namespace Rungs
