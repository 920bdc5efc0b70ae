/*
 * Runs the life cycle of a view's tabs and attached modules, and passes index changes on to them.
 * Modules are initialised first and then given the view, together for those the view starts with
 * and on arrival for those added later. A transition is told to buttons and pages, then to motors,
 * then to outside listeners. Hooks may add or remove entries meanwhile, so these passes go over a
 * copy of the list. A tab's index is its position in the list, which RemoveTab restores before
 * telling anyone.
 */
#include "presentation/tabs/tab_view.h"

#include <algorithm>

#include "base/text/strings.h"
#include "engine/essentials.h"

namespace Rungs::Brask::TabSystem {
namespace {

/// Visits the entries that the list has now, but for those that an earlier visit took out of it.
template <class Entry, class Visit>
void ForEachRemaining(const std::vector<Entry>& list, Visit visit) {
    // If the list is A, B, C and visiting A removes B, the copy still yields B, but the search
    // fails and C comes next. The copy also keeps the loop valid when the list grows.
    for (const Entry& entry : std::vector(list)) {
        if (std::ranges::find(list, entry) != list.end()) visit(entry);
    }
}

// The hook alone decides the argument types. Without type_identity_t, a tab passed to a const
// TabData& parameter would be deduced as two different types and not compile.
template <class... Args>
void Tell(const std::vector<Ref<TabMotor>>& motors, void (TabMotor::*hook)(Args...),
          std::type_identity_t<Args>... arguments) {
    ForEachRemaining(motors,
                     [&](const Ref<TabMotor>& motor) { Guarded([&] { ((*motor).*hook)(arguments...); }); });
}

template <class Visit>
void ForEachPart(const TabData& tab, Visit visit) {
    const Ref<TabPart> parts[] = {tab.GetTabButton(), tab.GetTabContent()};
    for (const Ref<TabPart>& part : parts) {
        if (part) visit(*part);
    }
}

}  // namespace

void TabView::OnCreate() {
    InitIfNot();
    CheckAndExecuteFirstAction(FirstAction::WhenType::Created);
}

void TabView::OnEnable() {
    if (std::exchange(isFirstEnable, false)) {
        CheckAndExecuteFirstAction(FirstAction::WhenType::FirstEnable);
    } else {
        // Enabling the view again puts the smooth index on the current tab: if it had stopped at
        // 1.4 on the way to current tab 2, it goes to 2, and the modules are told.
        SetCurrentSmoothTabIndex(currentTabIndex, true);
    }
}

void TabView::OnFirstFrame() {
    CheckAndExecuteFirstAction(FirstAction::WhenType::FirstFrame);
}

void TabView::InitIfNot() {
    // Set before any module runs, so a module that calls back in here does not start a second
    // round.
    if (std::exchange(isInitialized, true)) return;
    // Modules get their set-up before any of them is given the view below, so a hook that runs on
    // receiving it finds the others initialised. The count is read again on each pass, which takes
    // in tabs added meanwhile.
    for (int i = 0; i < TabCount(); ++i) InitTabData(listTabData[i]);
    if (tabInteractive) tabInteractive->InitIfNot();
    ForEachRemaining(listTabMotor, [](const Ref<TabMotor>& motor) {
        if (motor) motor->InitIfNot();
    });
    // Not left to OnCreate: a path can open a view on a page that has never been shown.
    SetTabViewForAllModule();
}

void TabView::InitTabData(const TabData& tabData) {
    ForEachPart(tabData, [](TabPart& part) { part.InitIfNot(); });
}

void TabView::SetTabViewForAllModule() {
    for (int i = 0; i < TabCount(); ++i) SetTabViewForTabData(listTabData[i], i);
    if (tabInteractive) tabInteractive->SetTabView(this);
    ForEachRemaining(listTabMotor, [this](const Ref<TabMotor>& motor) {
        if (motor) motor->SetTabView(this);
    });
}

void TabView::SetTabViewForTabData(const TabData& tabData, int index) {
    ForEachPart(tabData, [&](TabPart& part) { part.SetTabView(this, index); });
}

void TabView::CheckAndExecuteFirstAction(FirstAction::WhenType now) {
    // The moment is compared first, so a call for another moment does not use up the action. With
    // FirstEnable chosen, the Created call returns here untouched and the FirstEnable call marks
    // it performed. A blank path uses it up too.
    if (now != firstAction.when || std::exchange(firstAction.isPerformed, true)) return;
    if (IsBlank(firstAction.openTab)) return;
    switch (firstAction.actionType) {
        case FirstAction::ActionType::Open:
            return OpenTab(firstAction.openTab);
        case FirstAction::ActionType::OpenImmediate:
            return OpenTabImmediate(firstAction.openTab);
    }
    // Reached for a value outside the enum, as both cases above return.
    Log::Error("Not code for firstAction.actionType: " + EnumName(firstAction.actionType));
}

void TabView::NotifyTabViewTransition() {
    ForEachRemaining(listTabData, [](const TabData& tab) {
        if (const auto button = tab.GetTabButton()) Guarded([&] { button->OnTabViewTransition(); });
        Guarded([&] { tab.GetTabContent()->OnTabViewTransition(); });
    });
    // Motors come after the tabs and the event comes last, so listeners find pages and motors
    // already told of the change.
    Tell(listTabMotor, &TabMotor::OnTabViewTransition);
    Guarded([this] { onTransition.Invoke(); });
}

void TabView::NotifyAddTab(const TabData& tabData, int index) {
    // Motors hear of it before listeners do, so a dot row, for instance, can already have its new
    // dot.
    Tell(listTabMotor, &TabMotor::OnTabViewAddTab, tabData, index);
    Guarded([&] { onAddTab.Invoke(tabData, index); });
}

void TabView::NotifyRemoveTab(const TabData& tabData, int index) {
    Tell(listTabMotor, &TabMotor::OnTabViewRemoveTab, tabData, index);
    Guarded([&] { onRemoveTab.Invoke(tabData, index); });
}

void TabView::AddTab(std::string id, Ref<SceneObject> button, Ref<SceneObject> content,
                     Ref<TabView> childTab) {
    // Taken before the tab is appended, so it is the new tab's position: with 3 tabs it is 3.
    const int index = TabCount();
    const TabData tab(std::move(id), std::move(button), std::move(content), std::move(childTab));
    // The list gets a copy, and the local tab serves the calls below. It stays valid even if a
    // hook changes the list and moves its entries.
    listTabData.push_back(tab);
    InitTabData(listTabData.back());
    SetTabViewForTabData(tab, index);
    NotifyAddTab(tab, index);
}

void TabView::RemoveTab(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= TabCount()) throw IndexError("TabIndex out of range");
    // Copied before the erase, because motors and listeners still need the tab afterwards.
    const TabData removed = listTabData[tabIndex];
    listTabData.erase(listTabData.begin() + tabIndex);
    // Removing tab 1 of 4 turns the former tabs 2 and 3 into 1 and 2. Tabs before it are set to
    // the same index again, so their old index then equals the current one.
    for (int i = 0; i < TabCount(); ++i)
        ForEachPart(listTabData[i], [i](TabPart& part) { part.SetTabIndex(i); });
    NotifyRemoveTab(removed, tabIndex);
}

// Goes from the end, so the remaining tabs keep their positions. The count is read again each
// time, so tabs added by a listener are removed as well.
void TabView::RemoveAllTab() {
    while (TabCount() > 0) RemoveTab(TabCount() - 1);
}

void TabView::AddTabMotor(Ref<TabMotor> motor) {
    // The reference is taken before the move, which may leave the parameter empty.
    TabMotor& added = *motor;
    listTabMotor.push_back(std::move(motor));
    // Done at once, whether or not the view has been initialised; a later InitIfNot of the view
    // does not repeat the module's set-up.
    added.InitIfNot();
    added.SetTabView(this);
}

void TabView::RemoveTabMotor(int index) {
    if (index < 0 || index >= std::ssize(listTabMotor)) throw IndexError("Motor index out of range");
    listTabMotor.erase(listTabMotor.begin() + index);
}

// A motor that is not in the list is ignored, whereas the overload above throws for a bad index.
// If it is listed twice, the first entry goes.
void TabView::RemoveTabMotor(const Ref<TabMotor>& motor) {
    const auto found = std::find(listTabMotor.begin(), listTabMotor.end(), motor);
    if (found != listTabMotor.end()) listTabMotor.erase(found);
}

// An empty reference leaves the view without an interactive module.
void TabView::SetTabInteractive(Ref<TabInteractive> interactive) {
    tabInteractive = interactive;
    if (!interactive) return;
    interactive->InitIfNot();
    interactive->SetTabView(this);
}

// Of the three events, onTransition alone is listed here; listeners for added and removed tabs are
// not part of the stored data.
void TabView::Fields(FieldList& fields) {
    fields("listTabData", listTabData);
    fields("listTabMotor", listTabMotor);
    fields("tabInteractive", tabInteractive);
    fields("ignoreTimeScale", ignoreTimeScale);
    fields("transitionType", transitionType);
    fields("transitionDuration", transitionDuration);
    fields("transitionSpeed", transitionSpeed);
    fields("snapSpeed", snapSpeed);
    fields("firstAction", firstAction);
    fields("onTransition", onTransition);
}

}  // namespace Rungs::Brask::TabSystem
