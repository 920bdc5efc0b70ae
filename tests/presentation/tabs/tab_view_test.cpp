/*
 * Checks how a tab view moves between tabs and which pages end up showing. Build creates the view
 * from JSON and records the smooth index of later transitions in heard; OpenPages joins the names
 * of the active pages, so "by" means that b and y are open. Tests open tabs by index, path or
 * button, let frames run and compare both. Motors added with AddMotor run code in the middle of a
 * transition, to change the view while it is telling its listeners.
 */
#include "presentation/tabs/tab_view.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "presentation/tabs/modules/tab_contents.h"
#include "presentation/tabs/register.h"
#include "tests/support/ui_test.h"

namespace Rungs::Brask::TabSystem {
namespace {

using testing::ElementsAre;

struct CallingMotor : TabMotor {
    void OnTabViewTransition() override { call(); }
    Callback<> call;
};

class TabViewTest : public UiTest {
protected:
    void Register(TypeRegistry& types) override { RegisterTabSystem(types); }

    /// Tabs "a" to "e" with pages of those names; "b" has a view of "x" and "y". No frame has run yet.
    void Build(const std::string& fields = "") {
        Restart();
        const auto page = [](const std::string& name, const std::string& more = "") {
            return R"({"name": ")" + name + R"(", "active": false, "TabContentChangeActive": {})" + more +
                   "},";
        };
        const std::string inner =
            R"(, "TabView": {"listTabData": [{"id": "x", "content": "x"}, {"id": "y", "content": "y"}]})";
        // fields is put in front of listTabData and therefore has to end with a comma.
        view =
            InstantiateJson(
                R"({"TabView": {)" + fields + R"("listTabData": [
            {"id": "a", "content": "a"}, {"id": "b", "content": "b", "childTabView": "b"},
            {"id": "c", "content": "c", "button": "Key"}, {"id": "d", "content": "d"}, {"id": "e", "content": "e"}]},
            "children": [)" +
                page("a") + page("b", inner) + page("c") + page("d") + page("e") + page("x") + page("y") +
                R"({"name": "Key", "UiRect": {}, "Image": {}, "Button": {}, "TabButtonChangeColor": {}}]})")
                ->GetComponent<TabView>();
        heard.clear();
        // The listener is added after creation, so transitions that run while the view is being
        // created are not in heard.
        view->onTransition.AddListener([this] { heard.push_back(view->CurrentSmoothTabIndex()); });
    }

    static std::string OpenPages() {
        std::string open;
        for (const char* name : {"a", "b", "c", "d", "e", "x", "y"})
            open += Named(name).IsActive() ? name : "";
        return open;
    }

    Ref<CallingMotor> AddMotor(Callback<> call) {
        const auto motor = Spawn<CallingMotor>();
        motor->call = std::move(call);
        view->AddTabMotor(motor);
        return motor;
    }

    Ref<TabView> view;
    std::vector<float> heard;
};

TEST_F(TabViewTest, TheFirstActionRunsOnceAtItsMomentUnlessATabWasOpened) {
    const struct {
        std::string when;
        const char* atOnce;
    } cases[] = {{"Created", "d"}, {"FirstEnable", "d"}, {"FirstFrame", ""}};
    for (const auto& [when, atOnce] : cases) {
        Build(R"("firstAction": {"openTab": "d", "when": ")" + when + R"("},)");
        EXPECT_EQ(OpenPages(), atOnce) << when;
        RunFrames(3);
        EXPECT_EQ(OpenPages(), "d") << when;
    }
    // heard belongs to the last case, where the first frame opens d at index 3 and the two later
    // frames add nothing.
    EXPECT_THAT(heard, ElementsAre(3));

    Build(R"("firstAction": {"openTab": "d"},)");
    view->OpenTab(2);
    RunSeconds(1);
    EXPECT_EQ(OpenPages(), "c");
}

TEST_F(TabViewTest, ATransitionTakesItsConfiguredTime) {
    const struct {
        const char* fields;
        float timeScale;
        int frames;
    } cases[] = {{"", 0.5f, 30},
                 {R"("ignoreTimeScale": false,)", 0.5f, 60},
                 {R"("transitionType": "Duration",)", 1, 15},
                 {R"("transitionSpeed": 0,)", 1, 1}};
    // Two tabs at 4 a second take half a second, 30 frames, even at time scale 0.5; when the time
    // scale is obeyed, that becomes 60.
    for (const auto& [fields, timeScale, frames] : cases) {
        Build(fields);
        Time::SetScale(timeScale);
        view->OpenTabImmediate(0);
        RunFrames();
        EXPECT_EQ(The<Image>("Key").GetColor(), (Color{1, 1, 1, 1}));
        heard.clear();
        The<Button>("Key").Click();
        EXPECT_EQ(view->CurrentTabIndex(), 2);
        RunSeconds(2);
        view->OpenTab(2);
        // Opening the current tab again must add no step. The tolerance is one frame for the
        // longer moves and zero where a single step is expected, so there a second entry would
        // fail.
        ASSERT_NEAR(heard.size(), frames, frames > 1) << fields;
        EXPECT_TRUE(std::ranges::is_sorted(heard)) << fields;
        EXPECT_NEAR(heard.back(), 2, 1e-5) << fields;
        EXPECT_EQ(The<Image>("Key").GetColor(), (Color{0, 1, 0, 1}));
    }
}

TEST_F(TabViewTest, SnapsToTheNearestTabAndHalvesToTheEvenOne) {
    Build();
    // Halves go to the even neighbour, so 2.5 snaps to 2 and 3.5 to 4. Values outside the list,
    // such as 4.6 and -0.7, end on the last or first tab.
    for (const auto& [smooth, tab] : {std::pair{2.5f, 2}, {3.5f, 4}, {4.6f, 4}, {-0.7f, 0}, {0.51f, 1}}) {
        view->SetCurrentSmoothTabIndex(smooth, false);
        view->SnapTab();
        RunSeconds(0.25);
        EXPECT_EQ(view->CurrentTabIndex(), tab) << smooth;
        EXPECT_EQ(view->CurrentSmoothTabIndex(), tab) << smooth;
    }
}

TEST_F(TabViewTest, OnlyAForcedTransitionHoldsOffTheInteractiveModule) {
    Build();
    const auto hand = Spawn<TabInteractive>();
    view->SetTabInteractive(hand);
    view->OpenTabForce(4);
    hand->SetCurrentSmoothTabIndex(0.5f, true);
    RunSeconds(1.1);
    EXPECT_NEAR(view->CurrentSmoothTabIndex(), 4, 1e-5);
    view->OpenTab(0);
    // This transition is not forced, so the hand stops it at 0.5; had it gone on, the index would
    // be 0 by the end.
    hand->SetCurrentSmoothTabIndex(0.5f, true);
    RunSeconds(1.1);
    EXPECT_EQ(view->CurrentSmoothTabIndex(), 0.5f);
}

TEST_F(TabViewTest, HidingTheViewCutsATransitionShortAndItComesBackOnItsTab) {
    Build();
    view->OpenTabForce(4);
    RunFrames(5);
    view->Object().SetActive(false);
    // Hiding the view has to lift the block of the forced transition at once, because that
    // transition is cut off and will not end it later.
    EXPECT_FALSE(view->IsBlockInteractive());
    view->Object().SetActive(true);
    EXPECT_EQ(heard.back(), 4);
    view->Object().SetActive(false);
    view->OpenTab(2);
    EXPECT_EQ(heard.back(), 2);
}

TEST_F(TabViewTest, FollowsAPathAsFarAsItLeads) {
    const struct {
        const char *path, *open, *error;
    } cases[] = {{"/b\\y/", "by", nullptr},
                 {"", "", "TabPath cannot empty"},
                 {"B", "", "Has not tab with id: B"},
                 {"b//y", "b", "Has not tab with id: "},
                 {"c/y", "c", "Tab 'c' has no childTabView to open tab 'y'"}};
    // Slashes of both kinds separate ids and are dropped at the ends, but an empty id in the
    // middle is looked up and fails. What was opened before the failing id stays open, so b//y
    // leaves b showing.
    for (const auto& [path, open, error] : cases) {
        Build();
        view->OpenTabImmediate(0);
        // Page a is hidden by hand so that OpenPages lists just what the path has opened.
        Named("a").SetActive(false);
        // The inner view's page has never been shown, and is still hidden when the path reaches it.
        view->OpenTab(path);
        RunSeconds(1);
        EXPECT_EQ(OpenPages(), open) << path;
        if (error) {
            EXPECT_EQ(log.Take(error), 1) << path;
        }
    }
}

TEST_F(TabViewTest, RemovingTabsRenumbersTheRestAndLeavesTheIndices) {
    Build();
    view->OpenTabImmediate(3);
    std::vector<std::string> removed;
    view->onRemoveTab.Add(
        [&](const TabData& tab, int index) { removed.push_back(tab.Id() + std::to_string(index)); });
    view->RemoveTab(0);
    // The index stays 3 although tab d has moved to 2, and the removal reports no transition.
    EXPECT_EQ(view->CurrentTabIndex(), 3);
    EXPECT_THAT(heard, ElementsAre(3));
    The<Button>("Key").Click();
    RunSeconds(1);
    EXPECT_EQ(view->CurrentTabIndex(), 1);
    EXPECT_EQ(OpenPages(), "c");

    EXPECT_THROW(view->RemoveTab(4), IndexError);
    EXPECT_THROW(view->OpenTab(4), IndexError);
    view->RemoveAllTab();
    // RemoveAllTab goes from the last tab to the first, so the index in a notice is the place that
    // the tab has at that moment.
    EXPECT_THAT(removed, ElementsAre("a0", "e3", "d2", "c1", "b0"));
    EXPECT_THROW(view->SnapTab(), IndexError);
    EXPECT_EQ(log.Take("List tab empty"), 1);
}

TEST_F(TabViewTest, AFailingOrMeddlingModuleDoesNotDisturbTheOthers) {
    Build();
    view->AddTab("bare", SceneObject::Create());
    std::string order;
    AddMotor([&] {
        // Motor 1 goes first; removing motor 0 before it would shift the list and take out the one
        // that is to be kept.
        view->RemoveTabMotor(1);
        view->RemoveTabMotor(0);
        view->RemoveTab(0);
        view->AddTab("new", &Spawn<TabContentDoNothing>()->Object());
        AddMotor([&] { order += "added "; });
        throw Error("broken motor");
    });
    AddMotor([&] { order += "removed "; });
    AddMotor([&] { order += "kept "; });
    view->OpenTabImmediate(2);
    // A removal counts at once, even for a motor whose turn has not come, while a motor added
    // during the transition is not called in it.
    EXPECT_EQ(order, "kept ");
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_EQ(log.Take("broken motor"), 1);
    EXPECT_EQ(log.Take(LogKind::Exception, ""), 1) << "the tab without a content module";
}

TEST_F(TabViewTest, AListenerMayRemoveOrLeaveTheTabThatIsSnappedTo) {
    const struct {
        std::function<void()> meddle;
        int current;
    } cases[] = {{[this] { view->RemoveTab(4); }, 4}, {[this] { view->OpenTabImmediate(1); }, 1}};
    for (const auto& row : cases) {
        Build();
        view->SetCurrentSmoothTabIndex(4, false);
        AddMotor([&] {
            // The motor takes itself out first, or OpenTabImmediate(1) would call it again from
            // inside its own call without end.
            view->RemoveTabMotor(0);
            row.meddle();
        });
        EXPECT_NO_THROW(view->SnapTab());
        EXPECT_EQ(view->CurrentTabIndex(), row.current);
    }
}

TEST_F(TabViewTest, AListenerMayReplaceATransitionAtItsFirstOrLastStep) {
    for (const float at : {0, 2}) {
        Build();
        bool replaced = false;
        AddMotor([&] {
            if (view->CurrentSmoothTabIndex() == at && !std::exchange(replaced, true))
                view->OpenTabForce(4, 1);
        });
        view->OpenTab(2);
        RunSeconds(0.7);
        // The first transition was not forced, so the block shows that the replacement is the one
        // still running.
        EXPECT_TRUE(view->IsBlockInteractive()) << at;
        view->StopCurrentTweenSmoothTabIndex();
        const float stoppedAt = view->CurrentSmoothTabIndex();
        RunSeconds(1);
        EXPECT_EQ(view->CurrentSmoothTabIndex(), stoppedAt) << at;
        EXPECT_TRUE(std::ranges::is_sorted(heard)) << at;
    }
}

}  // namespace
}  // namespace Rungs::Brask::TabSystem
