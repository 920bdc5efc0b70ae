/*
 * Manages which `ElementButton`s below an object are selected. No member list is stored: queries
 * walk the hierarchy afresh, so buttons may be added or removed freely. `SelectMember` first lets
 * `onSelect` listeners veto through `MaySelect`, then in single mode unselects the others, marks
 * the button, raises `onSelected` and redraws. Listeners may destroy buttons, so references are
 * tested again after events. Until the first frame, `hasSelectOnStart` tells whether the preset
 * button is still to be selected.
 */
#include "presentation/group_button/group_button.h"

#include <algorithm>

#include "engine/essentials.h"

namespace Rungs::Brask::GroupButtonSystem {
namespace {

GroupButton::Member At(const std::vector<GroupButton::Member>& buttons, int index) {
    if (index < 0 || index >= std::ssize(buttons))
        throw IndexError("The group has no button " + std::to_string(index));
    return buttons[index];
}

}  // namespace

void GroupButton::SelectMember(const Member& button, Events events) {
    if (!button) return;
    if (button->state == ELState::Selected) {
        if (clickAgainToUnSelect) {
            UnSelectMember(button, events);
        } else if (events == Events::Raise) {
            event.onSelectedAgain.Invoke(button);
        }
        return;
    }

    // Without events nobody is asked, so there can be no veto. The others are unselected only
    // after consent: if A is selected and B is vetoed, A stays selected.
    if (events == Events::None || MaySelect(button)) {
        if (selectMode == SelectMode::Single) {
            // An explicit choice made before the first frame must not be replaced by the preset
            // one in `OnFirstFrame`.
            hasSelectOnStart = false;
            UnSelectEvery(button, events);
            // An `onUnSelected` listener may have destroyed the button.
            if (!button) return;
        }
        button->state = ELState::Selected;
        if (events == Events::Raise) event.onSelected.Invoke(button);
    }
    // Also runs after a veto, to take the button from its pressed look back to the unselected one.
    if (button) button->UpdateState();
}

bool GroupButton::MaySelect(const Member& button) {
    // Clears a veto left from an earlier attempt, which would otherwise block this one too.
    button->SetIsCancelEventSelect(false);
    button->state = ELState::Select;
    event.onSelect.Invoke(button);
    if (!button) return false;
    if (button->IsCancelEventSelect()) button->state = ELState::UnSelected;
    // On consent the state stays `Select` until `SelectMember` sets `Selected`.
    return !button->IsCancelEventSelect();
}

void GroupButton::SelectEvery(Events events) {
    if (selectMode == SelectMode::Single)
        return Log::Info("<color=red>You cannot select all in select mode single</color>");
    for (const Member& button : GetAllButton()) SelectMember(button, events);
}

void GroupButton::UnSelectMember(const Member& button, Events events) {
    if (!button) return;
    // Comes before the state test, so unselecting the preset button ahead of the first frame
    // cancels its selection although it is not selected yet.
    if (button == selectOnStart) hasSelectOnStart = false;
    // The state changes before the event, so listeners already see `UnSelected`; a button that was
    // unselected before raises nothing.
    if (std::exchange(button->state, ELState::UnSelected) == ELState::UnSelected) return;
    if (events == Events::Raise) event.onUnSelected.Invoke(button);
    if (button) button->UpdateState();
}

// An empty `keep` equals no button, so every member is unselected.
void GroupButton::UnSelectEvery(const Member& keep, Events events) {
    for (const Member& button : GetAllButton()) {
        if (button != keep) UnSelectMember(button, events);
    }
}

void GroupButton::SetSelectMode(SelectMode mode) {
    // Narrows the selection to one button before the mode changes; switching to another mode
    // leaves the selection as it is.
    if (mode == SelectMode::Single) UnSelectAll(GetButtonSelected());
    selectMode = mode;
}

void GroupButton::OnFirstFrame() {
    if (hasSelectOnStart) Select(selectOnStart);
}

bool GroupButton::IsInReach(const ElementButton& button) const {
    // With `onlyFirstLayer`, just the direct children of the group's object count. `ElementButton`
    // asks the same question before passing on a click.
    return !onlyFirstLayer || button.Object().Parent() == &Object();
}

std::vector<GroupButton::Member> GroupButton::ButtonsBelow(bool includeInactive) const {
    return Object().GetComponentsInChildren<ElementButton>(includeInactive);
}

std::vector<GroupButton::Member> GroupButton::GetAllButton() const {
    std::vector<Member> members = ButtonsBelow(true);
    std::erase_if(members, [this](const Member& button) { return !IsInReach(*button); });
    return members;
}

// Counts inactive members and leaves out buttons beyond reach, whereas `GetButtonAt` counts active
// buttons without testing reach. With an inactive A before an active B, B is 1 here and 0 there,
// so the indices are not interchangeable.
GroupButton::Member GroupButton::MemberAt(int index) const {
    return At(GetAllButton(), index);
}

GroupButton::Member GroupButton::GetButtonAt(int index) const {
    return At(ButtonsBelow(false), index);
}

GroupButton::Member GroupButton::FindMember(const Predicate& matches) const {
    for (const Member& button : ButtonsBelow(false)) {
        // The predicate runs first, so it may also be given buttons that are out of reach.
        if (matches(*button) && IsInReach(*button)) return button;
    }
    return {};
}

int GroupButton::CountButton() const {
    const auto isMember = [this](const Member& button) { return IsInReach(*button); };
    return static_cast<int>(std::ranges::count_if(ButtonsBelow(false), isMember));
}

int GroupButton::IndexOfFirstSelected() const {
    const std::vector<Member> members = GetAllButton();
    const auto found = std::ranges::find(members, ELState::Selected, &ElementButton::State);
    // The index fits `MemberAt`, which walks the same list; -1 means none is selected, and
    // `MemberAt` throws on it.
    return found == members.end() ? -1 : static_cast<int>(found - members.begin());
}

// Includes inactive buttons and does not test reach.
std::vector<GroupButton::Member> GroupButton::AllIn(ELState state) const {
    std::vector<Member> buttons = ButtonsBelow(true);
    std::erase_if(buttons, [state](const Member& button) { return button->state != state; });
    return buttons;
}

GroupButton::Member GroupButton::FirstIn(ELState state) const {
    const std::vector<Member> buttons = AllIn(state);
    return buttons.empty() ? nullptr : buttons.front();
}

void GroupButton::Fields(FieldList& fields) {
    fields("selectMode", selectMode);
    fields("selectOnStart", selectOnStart);
    fields("clickAgainToUnSelect", clickAgainToUnSelect);
    fields("onlyFirstLayer", onlyFirstLayer);
    fields("event", event);
}

void GroupButtonEvent::Fields(FieldList& fields) {
    fields("onSelect", onSelect);
    fields("onSelected", onSelected);
    fields("onSelectedAgain", onSelectedAgain);
    fields("onUnSelected", onUnSelected);
}

}  // namespace Rungs::Brask::GroupButtonSystem
