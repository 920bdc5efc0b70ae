/*
 * Gives tab modules their one-time set-up, their link to a view and their ways of driving it.
 * InitIfNot comes first, then SetTabView, since clicks and index queries go through the view.
 * Buttons ask the view to open their tab, and interactive modules write its indices unless it
 * blocks them.
 */
#include "presentation/tabs/tab_module.h"

#include "engine/essentials.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_rect.h"
#include "presentation/tabs/tab_view.h"

namespace Rungs::Brask::TabSystem {

void TabModule::InitIfNot() {
    // The flag is set before the hooks run, so a nested call returns at once.
    if (std::exchange(isInitialized, true)) return;
    Connect();
    ExecuteInit();
}

void TabModule::SetTabView(const Ref<TabView>& view) {
    if (!view) throw ArgumentError("TabView to setup is null");
    oldTabView = std::exchange(tabView, view);
    OnTabViewChanged();
}

// The index is stored before the base runs, so OnTabViewChanged already sees it. An empty view
// leaves the index alone, because the base then throws.
void TabPart::SetTabView(const Ref<TabView>& view, int index) {
    if (view) oldTabIndex = std::exchange(tabIndex, index);
    TabModule::SetTabView(view);
}

void TabPart::SetTabIndex(int index) {
    oldTabIndex = std::exchange(tabIndex, index);
    OnTabIndexChanged();
}

bool TabPart::IsSelected() const {
    return GetTabView()->CurrentTabIndex() == tabIndex;
}

void TabButton::Reset() {
    button = GetComponent<Button>();
}

void TabButton::Fields(FieldList& fields) {
    // Defaults are taken from the object before the stored entry is read, so that the entry can
    // override them.
    if (fields.IsLoading()) Reset();
    fields("button", button);
}

void TabButton::Connect() {
    button->onClick.AddListener({this, &TabButton::InternalButton_OnClick});
}

void TabButton::InternalButton_OnClick() {
    // The index is read at the click, not when connecting, so a button keeps opening its own tab
    // after an earlier one is removed.
    Guarded([this] { GetTabView()->OpenTab(TabIndex()); });
}

Ref<UiRect> TabContent::ContentRect() const {
    return UiRect::Of(*content);
}

void TabContent::Fields(FieldList& fields) {
    if (fields.IsLoading()) Reset();
    fields("content", content);
}

bool TabInteractive::TakeOver() {
    if (GetTabView()->IsBlockInteractive()) return false;
    // Otherwise the running transition would go on moving the smooth index against the user.
    GetTabView()->StopCurrentTweenSmoothTabIndex();
    return true;
}

void TabInteractive::SetCurrentTabIndex(int tabIndex, bool notifyAllUpdateAccordingTabView) {
    if (TakeOver()) GetTabView()->SetCurrentTabIndex(tabIndex, notifyAllUpdateAccordingTabView);
}

void TabInteractive::SetCurrentSmoothTabIndex(float smoothTabIndex, bool notifyAllUpdateAccordingTabView) {
    if (TakeOver()) GetTabView()->SetCurrentSmoothTabIndex(smoothTabIndex, notifyAllUpdateAccordingTabView);
}

void TabInteractive::NotifyTabViewTransition() {
    if (!GetTabView()->IsBlockInteractive()) GetTabView()->NotifyTabViewTransition();
}

}  // namespace Rungs::Brask::TabSystem
