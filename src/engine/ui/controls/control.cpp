/*
 * Turns pointer events and interactability into one state and shows it as a tint, a sprite or an
 * animation trigger. The pointer handlers only set flags and call `RefreshLook`, which works out
 * the state and passes it to `ShowState` if it differs from `shownState`.
 */
#include "engine/ui/controls/control.h"

#include <algorithm>

#include "engine/animation/animation_player.h"
#include "engine/stored/fields.h"
#include "engine/ui/canvas_group.h"

namespace Rungs {
namespace {

/// A graph may leave out the states that it has no look for.
bool Knows(const Ref<AnimationPlayer>& player, const std::string& trigger) {
    return player && std::ranges::count(player->TriggerNames(), trigger) > 0;
}

}  // namespace

void Control::SetInteractable(bool value) {
    interactable = value;
    RefreshLook();
}

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Peek<CanvasGroup>();
        // One enabled group that is not interactable, on the object or anywhere above, is enough
        // to switch the control off; a disabled group has no say.
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return interactable;
}

void Control::SetTransition(ControlTransition value) {
    // The old transition has to put back its normal look before it is replaced, or its tint or
    // sprite would stay. Emptying `shownState` then makes `RefreshLook` show the state through the
    // new transition even if it is the same.
    if (shownState) ShowState(ControlState::Normal);
    transition = value;
    shownState.reset();
    RefreshLook();
}

Ref<Graphic> Control::TargetGraphic() const {
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

void Control::RefreshLook() {
    if (!IsActiveAndEnabled()) return;
    ControlState state = ControlState::Normal;
    // A press that is dragged outside shows as normal, and as pressed again when it comes back
    // inside.
    if (pointerInside) state = pointerDown ? ControlState::Pressed : ControlState::Highlighted;
    if (!IsInteractable()) state = ControlState::Disabled;
    // After enabling, `shownState` is empty, so the first refresh always shows something.
    if (std::exchange(shownState, state) != state) ShowState(state);
}

void Control::ShowState(ControlState state) {
    switch (transition) {
        case ControlTransition::ColorTint:
            if (const Ref<Graphic> graphic = TargetGraphic()) graphic->SetTint(colors[state]);
            break;
        case ControlTransition::SpriteSwap:
            if (const Ref<Image> image = TargetImage()) image->SetOverrideSprite(sprites[state]);
            break;
        case ControlTransition::Animation:
            SetTrigger(state);
            break;
        case ControlTransition::None:
            break;
    }
}

void Control::SetTrigger(ControlState state) {
    // A trigger still waiting from an earlier state could otherwise fire after the new one.
    ResetTriggers();
    const Ref<AnimationPlayer> player = GetComponent<AnimationPlayer>();
    if (Knows(player, triggers[state])) player->SetTrigger(triggers[state]);
}

void Control::ResetTriggers() {
    const Ref<AnimationPlayer> player = GetComponent<AnimationPlayer>();
    for (const std::string& name :
         {triggers.normal, triggers.highlighted, triggers.pressed, triggers.selected, triggers.disabled}) {
        if (Knows(player, name)) player->ResetTrigger(name);
    }
}

void Control::OnEnable() {
    // A count and not a flag, so that one control leaving does not cancel another on the same
    // rectangle.
    ++RectOf(*this).roles.pointerAreas;
    RefreshLook();
}

void Control::OnDisable() {
    --RectOf(*this).roles.pointerAreas;
    pointerInside = pointerDown = false;
    // `ShowState` is called directly because `RefreshLook` does nothing on an inactive control.
    // The emptied state makes the next `OnEnable` show its look afresh.
    if (std::exchange(shownState, std::nullopt) == ControlState::Pressed) ShowState(ControlState::Normal);
}

void Control::OnPointerEnter(const PointerInfo&) {
    pointerInside = true;
    RefreshLook();
}

void Control::OnPointerDown(const PointerInfo&) {
    pointerDown = true;
    RefreshLook();
}

void Control::OnPointerUp(const PointerInfo&) {
    pointerDown = false;
    RefreshLook();
}

void Control::OnPointerExit(const PointerInfo&) {
    pointerInside = false;
    RefreshLook();
}

void Control::Fields(FieldList& fields) {
    fields("interactable", interactable);
    fields("transition", transition);
    fields("targetGraphic", targetGraphic);
    fields("colors", colors);
    fields("sprites", sprites);
    fields("triggers", triggers);
}

}  // namespace Rungs
