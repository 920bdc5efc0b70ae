/*
 * Links a scroll view and the tab indices in both directions. During a drag the interactive module
 * turns the scroll position into indices and notifies the view; the motor turns the smooth index
 * back into a scroll position, which for a drag is the same one. On release the interactive module
 * hands over to a snap or a fling, which the view carries out.
 */
#include "presentation/tabs/modules/tab_scrolling.h"

#include <cmath>

#include "engine/essentials.h"
#include "engine/input/input.h"
#include "engine/ui/pointer/raycast.h"
#include "presentation/tabs/tab_view.h"

namespace Rungs::Brask::TabSystem {
namespace {

/// In units a second.
constexpr float kSlowestFling = 850;

// A view that scrolls on neither axis passes too.
bool CheckOneDirection(const ScrollView& scrollView) {
    const bool both = scrollView.IsHorizontal() && scrollView.IsVertical();
    if (both) Log::Error("ScrollView enable both horizontal and vertical, please enable only one");
    return !both;
}

}  // namespace

void TabInteractiveScrollViewSimple::OnFrame() {
    if (!CheckOneDirection(*scrollView)) return;
    if (Input::WasButtonPressed(0)) touchDownValid = IsTouchOnSelfScrollView();
    if (!touchDownValid) return;
    // Cleared before the tab count is looked at, so a release also ends the drag when there are no
    // tabs. Below, a false value means that the release happened in this very frame.
    touchDownValid = !Input::WasButtonReleased(0);
    if (GetTabView()->TabCount() == 0) return;
    if (!touchDownValid) return CheckSnapOrMoveToNext();

    const float position = scrollView->NormalizedPosition()[scrollView->IsHorizontal() ? 0 : 1];
    // Both indices are set silently and announced once, so that no module sees one new and one
    // old.
    SetCurrentTabIndex(GetTabIndex(position), false);
    SetCurrentSmoothTabIndex(GetSmoothTabIndex(position), false);
    NotifyTabViewTransition();
}

// The frontmost object under the pointer must lie within the scroll view, so a press on something
// covering it starts no drag.
bool TabInteractiveScrollViewSimple::IsTouchOnSelfScrollView() const {
    const Ref<SceneObject> hit = FrontmostAt(Input::MousePosition());
    return hit && hit->IsWithin(scrollView->Object());
}

int TabInteractiveScrollViewSimple::GetTabIndex(float normalizedPosition) const {
    return GetTabView()->NearestTabIndex(GetSmoothTabIndex(normalizedPosition));
}

float TabInteractiveScrollViewSimple::GetSmoothTabIndex(float normalizedPosition) const {
    // With 5 tabs, position 0.375 gives 1.5; with a single tab the result is 0.
    return (GetTabView()->TabCount() - 1) * normalizedPosition;
}

void TabInteractiveScrollViewSimple::CheckSnapOrMoveToNext() {
    TabView& view = *GetTabView();
    // A held finger stops ordinary transitions, so one that runs is forced or was just begun by a button.
    if (!scrollView->IsHorizontal() || view.IsInTransition()) return;
    const float velocity = scrollView->Velocity().x, smooth = view.CurrentSmoothTabIndex();
    if (std::abs(velocity) < kSlowestFling) {
        view.SnapTab();
    } else {
        // From 1.3, a fling to the left opens tab 2 and one to the right tab 1. Adding 1 to the
        // floor, rather than taking the ceiling, lets a fling that starts exactly on tab 1 reach
        // tab 2.
        OpenTabKeepCurrentVelocity(
            view.NearestTabIndex(velocity < 0 ? std::floor(smooth) + 1 : std::ceil(smooth) - 1));
    }
    // Already on the tab: no motor will step in to keep the pages from coasting off it.
    if (!view.IsInTransition()) scrollView->StopMovement();
}

void TabInteractiveScrollViewSimple::OpenTabKeepCurrentVelocity(int index) {
    TabView& view = *GetTabView();
    const float lastStep = std::abs(view.CurrentSmoothTabIndex() - view.PreSmoothTabIndex());
    // Speed is in tabs a second: a step of 0.05 in 0.02 seconds gives 2.5. When game time stands
    // still it is 0, and the snap speed below takes over.
    const float speed = Time::GameDelta() > 0 ? lastStep / Time::GameDelta() : 0;
    view.OpenTab(index, view.SecondsToReach(index, std::max(speed, view.SnapSpeed())));
}

void TabInteractiveScrollViewSimple::Fields(FieldList& fields) {
    fields("scrollView", scrollView);
}

void TabMotorScrollViewSimple::OnTabViewTransition() {
    if (!scrollView->IsHorizontal() || !CheckOneDirection(*scrollView)) return;
    const TabView& view = *GetTabView();
    // The reverse of GetSmoothTabIndex: index 2 of 5 tabs gives 0.5. The lower limit of 1 avoids
    // dividing by zero when there is one tab.
    scrollView->SetHorizontalNormalizedPosition(view.CurrentSmoothTabIndex() /
                                                std::max(view.TabCount() - 1, 1));
}

void TabMotorScrollViewSimple::Fields(FieldList& fields) {
    fields("scrollView", scrollView);
}

}  // namespace Rungs::Brask::TabSystem
