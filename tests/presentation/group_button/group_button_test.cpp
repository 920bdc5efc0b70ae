/*
 * Drives groups of buttons by taps and by direct calls and compares the events they fire with
 * short strings. Make builds a group of four buttons from JSON settings and adds listeners that
 * append a sign and the button's name to one record. Selected lists the buttons now chosen, so a
 * test can check both the order of events and the outcome. C is inactive and D is nested, which
 * tells apart the methods that skip such buttons from those that count them.
 */
#include "presentation/group_button/group_button.h"

#include "presentation/register.h"
#include "tests/support/ui_test.h"

namespace Rungs::Brask::GroupButtonSystem {
namespace {

using Member = GroupButton::Member;

class GroupButtonTest : public UiTest {
protected:
    void Register(TypeRegistry& types) override { RegisterPresentation(types); }

    /// The buttons A, B, C (inactive) and, one level down, D.
    GroupButton& Make(const std::string& settings) {
        // Written first, because the scene below includes it four times. B keeps the default
        // place, so a touch at 0, 0 hits it, with A to its left and D to its right.
        WriteAsset("Member.json", R"({"UiRect": {}, "Image": {}, "ElementButton": {"colors":
            {"normal": "#FFFFFF", "pressed": "#0000FF", "selected": "#00FF00", "disabled": "#FF0000"}}})");
        Show(R"({"name": "Group", "UiRect": {}, "GroupButton": )" + settings + R"(, "children": [
            {"name": "A", "include": "Member", "UiRect": {"x": -200}},
            {"name": "B", "include": "Member"},
            {"name": "C", "include": "Member", "active": false},
            {"UiRect": {"x": 200}, "children": [{"name": "D", "include": "Member"}]}]})");
        GroupButton& group = The<GroupButton>("Group");
        // Signs in the record: ? asks before a selection, + follows it, = is a repeated choice and
        // - a button let go.
        const auto note = [this](const char* sign) {
            return [this, sign](Member button) { heard += sign + button->Object().Name(); };
        };
        group.Event().onSelect.AddListener(note("?"));
        group.Event().onSelected.AddListener(note("+"));
        group.Event().onSelectedAgain.AddListener(note("="));
        group.Event().onUnSelected.AddListener(note("-"));
        return group;
    }

    static Member Key(std::string_view name) { return &The<ElementButton>(name); }
    static Color ColorOf(std::string_view name) { return The<Image>(name).GetColor(); }
    static std::string Selected(const GroupButton& group) {
        std::string names;
        for (const Member& button : group.GetButtonsSelected()) names += button->Object().Name();
        return names;
    }
    void Click(std::string_view names) {
        for (const char name : names) Tap(BoxOf(std::string(1, name)).Center());
    }

    std::string heard;
};

TEST_F(GroupButtonTest, ClicksSelectAsTheGroupIsSetUp) {
    const struct {
        const char *settings, *clicks, *events, *selected;
    } cases[] = {{"{}", "ABB", "?A+A?B-A+B=B", "B"},
                 {R"({"clickAgainToUnSelect": true})", "AA", "?A+A-A", ""},
                 {R"({"selectMode": "Multiple"})", "AD", "?A+A?D+D", "AD"},
                 {R"({"onlyFirstLayer": true})", "AD", "?A+A", "A"},
                 {R"({"selectOnStart": "B"})", "", "?B+B", "B"}};
    for (const auto& [settings, clicks, events, selected] : cases) {
        Restart();
        const GroupButton& group = Make(settings);
        RunFrames();
        Click(clicks);
        // Taking the record also empties it for the next row.
        EXPECT_EQ(std::exchange(heard, {}), events) << settings;
        EXPECT_EQ(Selected(group), selected) << settings;
    }
}

TEST_F(GroupButtonTest, AVetoLeavesTheOldSelectionButCannotStopASilentOne) {
    GroupButton& group = Make(R"({"selectOnStart": "D"})");
    // A choice made before the first frame wins over selectOnStart, so D is never selected.
    group.Select(0);
    RunFrames();
    group.Event().onSelect.AddListener(
        [&](Member) { group.GetButtonSelect()->SetIsCancelEventSelect(true); });
    group.Select(1);
    EXPECT_EQ(Selected(group), "A");
    EXPECT_EQ(Key("B")->State(), ELState::UnSelected);
    // The silent form never asks, so the veto has no say and the record stays as it was.
    group.Select_NoFireEvent(1);
    EXPECT_EQ(Selected(group), "B");
    EXPECT_EQ(heard, "?A+A?B");
}

TEST_F(GroupButtonTest, OnlyACheckGroupSelectsAll) {
    GroupButton& group = Make("{}");
    // A single-choice group refuses and selects nothing, leaving just the message.
    group.SelectAll();
    EXPECT_EQ(log.Take(LogKind::Info, "You cannot select all in select mode single"), 1);
    group.SetSelectMode(SelectMode::Multiple);
    group.SelectAll_NoFireEvent();
    group.UnSelect_NoFireEvent(Key("A"));
    EXPECT_EQ(Selected(group), "BCD");
    // Going back to single choice keeps the first selected button, B, and lets C and D go with
    // their events.
    group.SetSelectMode(SelectMode::Single);
    EXPECT_EQ(heard, "-C-D");
}

TEST_F(GroupButtonTest, QueriesDifferOverInactiveAndNestedButtons) {
    GroupButton& group = Make(R"({"onlyFirstLayer": true})");
    EXPECT_EQ(group.GetAllButton(), (std::vector{Key("A"), Key("B"), Key("C")}));
    // GetAllButton lists the inactive C, the count leaves it out, and both ignore the nested D.
    // Indices skip C but reach D, giving A 0, B 1 and D 2.
    EXPECT_EQ(group.CountButton(), 2);
    EXPECT_EQ(group.GetButtonAt(2), Key("D"));
    // C and D match by name, but one is inactive and the other nested, so nothing is selected.
    group.Select([](ElementButton& button) { return button.Object().Name() > "B"; });
    EXPECT_EQ(group.IndexOfFirstSelected(), -1);
    group.Select(2);
    EXPECT_EQ(group.IndexOfFirstSelected(), 2);
    EXPECT_THROW(group.Select(3), IndexError);
}

TEST_F(GroupButtonTest, AListenerMayDestroyButtons) {
    for (const auto event :
         {&GroupButtonEvent::onSelect, &GroupButtonEvent::onUnSelected, &GroupButtonEvent::onSelected}) {
        Restart();
        GroupButton& group = Make("{}");
        // Selected before the destroying listener is added, so that the click on B passes through
        // all three events: asking, letting A go and selecting B.
        group.Select(0);
        (group.Event().*event).AddListener([&](Member) {
            // Destroys the very button whose event is running, so the group must not go on to use
            // it or keep it as selected.
            for (const Member& button : group.GetAllButton()) DestroyImmediate(&button->Object());
        });
        Click("B");
        EXPECT_FALSE(group.GetButtonSelected());
    }
}

TEST_F(GroupButtonTest, AMembersLookFollowsItsStateAndNotThePointer) {
    const Color normal{1, 1, 1, 1}, pressed{0, 0, 1, 1}, selected{0, 1, 0, 1}, disabled{1, 0, 0, 1};
    Make("{}");
    Touch(PointerAction::Press, {0, 0});
    EXPECT_EQ(ColorOf("B"), pressed);
    Touch(PointerAction::Release, {0, 0});
    EXPECT_EQ(ColorOf("B"), selected);

    Key("B")->SetInteractable(false);
    // Being disabled overrides the selected look but does not end the selection, whose colour
    // returns below.
    EXPECT_EQ(ColorOf("B"), disabled);
    Key("B")->SetInteractable(true);
    EXPECT_EQ(ColorOf("B"), selected);

    // Dragging away with the pointer held must not leave B in its pressed or normal colour; it
    // changes when A takes over the selection.
    Pull({0, 0}, {0, 300}, 3);
    EXPECT_EQ(ColorOf("B"), selected);
    Touch(PointerAction::Release, {0, 300});
    Click("A");
    EXPECT_EQ(ColorOf("B"), normal);
}

}  // namespace
}  // namespace Rungs::Brask::GroupButtonSystem
