#pragma once

#include <functional>
#include <vector>

#include "presentation/group_button/element_button.h"

namespace Rungs::Brask::GroupButtonSystem {

enum class SelectMode { Single, Multiple };

using GroupButtonEngineEvent = EventList<Ref<ElementButton>>;

struct GroupButtonEvent {
    void Fields(FieldList& fields);

    /// Before the selection, which a listener may veto with `SetIsCancelEventSelect`.
    GroupButtonEngineEvent onSelect;
    GroupButtonEngineEvent onSelected, onSelectedAgain, onUnSelected;
};

/// Makes the `ElementButton`s below it a radio group or a check group. It keeps no list, so members may come
/// and go at any time, also in a listener. The `NoFireEvent` operations raise no events and know no veto.
/// An index out of range throws `IndexError`.
class GroupButton final : public Component {
public:
    using Member = Ref<ElementButton>;
    using Predicate = std::function<bool(ElementButton&)>;

    /// A member that is selected already is reported as selected again, or unselected if the group says so.
    void Select(Member button) { SelectMember(button, Events::Raise); }
    /// By its place in `GetAllButton`.
    void Select(int index) { Select(MemberAt(index)); }
    /// The first active member that matches, if any.
    void Select(const Predicate& matches) { Select(FindMember(matches)); }
    void Select_NoFireEvent(Member button) { SelectMember(button, Events::None); }
    void Select_NoFireEvent(int index) { Select_NoFireEvent(MemberAt(index)); }
    void Select_NoFireEvent(const Predicate& matches) { Select_NoFireEvent(FindMember(matches)); }
    /// Refused with a message in `Single` mode.
    void SelectAll() { SelectEvery(Events::Raise); }
    void SelectAll_NoFireEvent() { SelectEvery(Events::None); }

    void UnSelect(Member button) { UnSelectMember(button, Events::Raise); }
    void UnSelect_NoFireEvent(Member button) { UnSelectMember(button, Events::None); }
    void UnSelectAll(Member keep = {}) { UnSelectEvery(keep, Events::Raise); }
    void UnSelectAll_NoFireEvent(Member keep = {}) { UnSelectEvery(keep, Events::None); }

    /// Changing to `Single` keeps only the first selection.
    void SetSelectMode(SelectMode mode);

    /// The members in hierarchy order, inactive ones included.
    std::vector<Member> GetAllButton() const;
    /// An index into `GetAllButton`, or -1.
    int IndexOfFirstSelected() const;
    /// Counts only the active members.
    int CountButton() const;
    /// Whether a button below the group is near enough to be a member.
    bool IsInReach(const ElementButton& button) const;

    /// These look at every button below the group, even when only its children are members.
    Member GetButtonSelected() const { return FirstIn(ELState::Selected); }
    std::vector<Member> GetButtonsSelected() const { return AllIn(ELState::Selected); }
    /// The button whose `onSelect` listeners are running.
    Member GetButtonSelect() const { return FirstIn(ELState::Select); }
    /// Counts only the active buttons.
    Member GetButtonAt(int index) const;

    GroupButtonEvent& Event() { return event; }

    void OnFirstFrame() override;
    void Fields(FieldList& fields) override;

private:
    enum class Events { Raise, None };

    void SelectMember(const Member& button, Events events);
    /// Asks the listeners; false if one vetoes or destroys the button.
    bool MaySelect(const Member& button);
    void SelectEvery(Events events);
    void UnSelectMember(const Member& button, Events events);
    void UnSelectEvery(const Member& keep, Events events);

    std::vector<Member> ButtonsBelow(bool includeInactive) const;
    Member MemberAt(int index) const;
    Member FindMember(const Predicate& matches) const;
    std::vector<Member> AllIn(ELState state) const;
    Member FirstIn(ELState state) const;

    SelectMode selectMode = SelectMode::Single;
    Member selectOnStart;
    bool clickAgainToUnSelect = false;
    /// Only the direct children are members.
    bool onlyFirstLayer = false;
    GroupButtonEvent event;
    /// Whether `selectOnStart` is still to be selected in the first frame.
    bool hasSelectOnStart = true;
};

}  // namespace Rungs::Brask::GroupButtonSystem
