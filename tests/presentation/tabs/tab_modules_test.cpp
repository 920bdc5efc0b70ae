/*
 * Drives a tab view through its scroll and dot modules with touches and frames. Build makes a
 * pager of five tabs, a test then changes the index or the scroll position, and the result is read
 * back from the view, the ScrollView or the dots. The fixture shares view and pager, which Build
 * replaces, so Build has to come first in a test. ExpectAtRestOn lets time run before it compares,
 * since a move takes several frames.
 */
#include "engine/core/time.h"
#include "engine/ui/controls/scroll_view.h"
#include "presentation/tabs/modules/tab_contents.h"
#include "presentation/tabs/register.h"
#include "presentation/tabs/tab_view.h"
#include "tests/support/ui_test.h"

namespace Rungs::Brask::TabSystem {
namespace {

// Removes the last tab from inside an add or remove notice, so that a motor after it in the list
// meets a tab count that has already changed.
struct RemovingMotor : TabMotor {
    void OnTabViewTransition() override {}
    void OnTabViewAddTab(const TabData&, int) override { RemoveLastOnce(); }
    void OnTabViewRemoveTab(const TabData&, int) override { RemoveLastOnce(); }
    void RemoveLastOnce() {
        // armed is cleared before RemoveTab, because RemoveTab leads back into OnTabViewRemoveTab;
        // cleared afterwards, the nested call would go on removing tabs.
        if (std::exchange(armed, false)) GetTabView()->RemoveTab(GetTabView()->TabCount() - 1);
    }
    bool armed = false;
};

class TabModulesTest : public UiTest {
protected:
    void Register(TypeRegistry& types) override { RegisterTabSystem(types); }

    /// Five pages, 1000 wide, and dots 100 apart from x = 50 on. A button on the pages opens the fourth tab.
    void Build() {
        Restart();
        Show(R"({"name": "Pager", "UiRect": {"size": 1000},
            "ScrollView": {"content": "Pages", "horizontal": true, "vertical": false},
            "TabInteractiveScrollViewSimple": {"scrollView": "."}, "TabMotorScrollViewSimple": {"scrollView": "."},
            "TabView": {"tabInteractive": ".", "listTabMotor": [".", "Dots"]},
            "children": [{"name": "Pages", "UiRect": {"anchor": "StretchLeft", "width": 5000}},
                {"UiRect": {"y": 400}, "Button": {"onClick": [{"target": "Pager", "method": "OpenTab", "argument": 3}]}}]},
            {"name": "Dot", "active": false, "UiRect": {}}, {"name": "Lit", "UiRect": {}},
            {"name": "Dots", "active": false, "UiRect": {"pivot": 0, "y": 700}, "HorizontalLayout": {},
             "children": [{"UiRect": {}}],
             "TabMotorDotSimple": {"selectedDot": "Lit", "normalDotContainer": ".", "normalDotTemplate": "Dot"}})");
        view = &The<TabView>("Pager");
        pager = &The<ScrollView>("Pager");
        for (int i = 0; i < 5; ++i) AddTab();
        Named("Dots").SetActive(true);
        view->OpenTabImmediate(0);
        RunFrames();
    }

    void AddTab() { view->AddTab("", &Spawn<TabContentDoNothing>()->Object()); }

    /// Holds the pages at one index and then another, and lets go at that velocity.
    void Release(float before, float smooth, float velocity) {
        Touch(PointerAction::Press, {0, 0});
        for (const float index : {before, smooth}) {
            // Five tabs span the normalized positions 0 to 1, so index 2.3 lies at 2.3 / 4 =
            // 0.575.
            pager->SetHorizontalNormalizedPosition(index / 4);
            RunFrames();
        }
        pager->SetVelocity({velocity, 0});
        Touch(PointerAction::Release, {0, 0});
    }

    void ExpectAtRestOn(int tab) {
        RunSeconds(1.5);
        EXPECT_EQ(view->CurrentTabIndex(), tab);
        EXPECT_NEAR(pager->HorizontalNormalizedPosition() * 4, tab, 1e-3);
    }

    Ref<TabView> view;
    Ref<ScrollView> pager;
};

TEST_F(TabModulesTest, AReleaseSnapsOrFlingsByItsVelocity) {
    const struct {
        float smooth, velocity;
        int tab;
    } cases[] = {{2.3f, -900, 3}, {2.3f, -849, 2}, {2.7f, 900, 2}, {2.7f, 400, 3}, {3, -900, 4},
                 {3, 900, 2},     {4, -900, 4},    {0, 900, 0},    {2, 800, 2}};
    // A negative velocity leads to the next tab: from 2.3, -900 goes on to 3, while -849 is too
    // slow and snaps back to 2. From a whole index a fling moves one tab, and at 4 or 0 it stays
    // within the list.
    for (const auto& [smooth, velocity, tab] : cases) {
        SCOPED_TRACE(testing::Message() << smooth << " at " << velocity);
        Build();
        Release(smooth, smooth, velocity);
        ExpectAtRestOn(tab);
    }
}

TEST_F(TabModulesTest, AFlingKeepsTheSpeedOfTheLastStepButIsNoSlowerThanASnap) {
    const struct {
        float step, timeScale, tabsASecond;
    } cases[] = {{0.2f, 1, 12}, {0.01f, 1, 4}, {0.2f, 0, 4}};
    for (const auto& [step, timeScale, tabsASecond] : cases) {
        Build();
        Time::SetScale(timeScale);
        Release(2.3f - step, 2.3f, -900);
        RunFrames(2);
        // At 60 frames a second a last step of 0.2 gives 12 tabs a second, so two frames lead from
        // 2.3 to 2.7. A step of 0.01 would give 0.6, and the lower limit of 4 applies, as it does
        // at time scale 0.
        EXPECT_NEAR(view->CurrentSmoothTabIndex(), 2.3f + tabsASecond * 2 / 60, 1e-3)
            << step << " " << timeScale;
    }
}

TEST_F(TabModulesTest, LettingGoDoesNotUndoAForcedOpenOrAButtonOnThePage) {
    Build();
    view->OpenTabForce(4);
    Tap({0, 0});
    ExpectAtRestOn(4);
    // The press lands on the button and inside the scroll view, so the release must not snap back
    // to tab 4 after the click has opened tab 3.
    Tap({0, 400});
    ExpectAtRestOn(3);
}

TEST_F(TabModulesTest, APressElsewhereLeavesTheIndicesAlone) {
    Build();
    view->SetCurrentSmoothTabIndex(1.4f, true);
    Tap({0, -800});
    RunSeconds(1);
    EXPECT_EQ(view->CurrentSmoothTabIndex(), 1.4f);
}

TEST_F(TabModulesTest, AVerticalViewIsFollowedButNotSnappedAndBothWaysAreRefused) {
    Build();
    pager->SetVertical(true);
    view->OpenTabImmediate(2);
    RunFrames();
    EXPECT_EQ(log.Take("ScrollView enable both horizontal and vertical, please enable only one"), 2);
    EXPECT_EQ(pager->HorizontalNormalizedPosition(), 0);

    pager->SetHorizontal(false);
    The("Pages").SetSize({1000, 5000});
    pager->SetVerticalNormalizedPosition(0.3f);
    Tap({0, 0});
    RunSeconds(1);
    // 0.3 of the way over five tabs is index 0.3 * 4 = 1.2, and it stays there after the release
    // instead of snapping to 1.
    EXPECT_NEAR(view->CurrentSmoothTabIndex(), 1.2f, 1e-4);
}

TEST_F(TabModulesTest, TheDotTravelsAlongOneDotForEachTab) {
    Build();
    // Index 1.25 lies a quarter of the way from the dot at 150 to the one at 250, hence 175;
    // indices beyond the ends stay on the first or last dot.
    for (const auto& [smooth, x] : {std::pair{0.0f, 50}, {1.25f, 175}, {-0.5f, 50}, {4.5f, 450}}) {
        view->SetCurrentSmoothTabIndex(smooth, false);
        RunFrames();
        EXPECT_NEAR(The("Lit").Position().x, x, 0.01) << smooth;
    }
    AddTab();
    const Ref<SceneObject> second = &Named("Dots").Child(1);
    EXPECT_EQ(Named("Dots").ChildCount(), 6);
    view->RemoveTab(1);
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Named("Dots").ChildCount(), 5);

    view->RemoveAllTab();
    Tap({0, 0});
    AddTab();
    view->SetCurrentSmoothTabIndex(0.5f, true);
    RunFrames();
    EXPECT_FALSE(Named("Lit").IsActive());
    EXPECT_EQ(pager->HorizontalNormalizedPosition(), 0.5f) << "a single tab";
}

TEST_F(TabModulesTest, TheDotsKeepCountWhenAnEarlierMotorRemovesTabs) {
    Build();
    const auto earlier = Spawn<RemovingMotor>();
    // Dots is taken out and put back so that the removing motor stands before it in the list.
    view->RemoveTabMotor(1);
    view->AddTabMotor(earlier);
    view->AddTabMotor(&The<TabMotor>("Dots"));
    earlier->armed = true;
    AddTab();
    EXPECT_EQ(Named("Dots").ChildCount(), 5);
    earlier->armed = true;
    view->RemoveTab(4);
    // Five tabs lose the one at index 4 and then, through the armed motor, the new last one, which
    // leaves three.
    EXPECT_EQ(Named("Dots").ChildCount(), 3);
}

}  // namespace
}  // namespace Rungs::Brask::TabSystem
