/*
 * Builds a row of dots, one for each tab, and slides a highlight along it. The dots are made once
 * a view is known; from then on the add and remove hooks keep their number in step with the tabs.
 * The highlight is placed in each late frame from the smooth index, so it also follows changes
 * that were made without a notification.
 */
#include "presentation/tabs/modules/tab_motor_dot.h"

#include <cmath>

#include "engine/essentials.h"
#include "engine/ui/layout/layout.h"
#include "foundation/extensions/transform_extension.h"
#include "presentation/tabs/tab_view.h"

namespace Rungs::Brask::TabSystem {

// The view is tested first, so without one the flag stays unset and a later frame tries again.
// This hides the non-virtual TabModule::InitIfNot, which is the one a call through a TabMotor
// reference runs.
void TabMotorDotSimple::InitIfNot() {
    if (GetTabView() && !std::exchange(initialized, true)) InitListNormalDot();
}

void TabMotorDotSimple::InitListNormalDot() {
    // Hidden first, or they would keep their places in the row until the frame ends.
    TransformExtension::SetActiveAllChild(*normalDotContainer, false);
    TransformExtension::DestroyAllChild(*normalDotContainer);
    for (int i = 0; i < GetTabView()->TabCount(); ++i) InsertDot(i);
}

void TabMotorDotSimple::InsertDot(int index) {
    const Ref<SceneObject> dot = Instantiate(normalDotTemplate, normalDotContainer);
    // An index past the end appends: with 3 dots, index 5 inserts at 3.
    listNormalDot.insert(listNormalDot.begin() + std::min<int>(index, listNormalDot.size()),
                         UiRect::Of(*dot));
    dot->SetActive(true);
}

void TabMotorDotSimple::OnLateFrame() {
    if (!GetTabView()) return;
    InitIfNot();
    UpdateSelectedDot();
}

void TabMotorDotSimple::UpdateSelectedDot() {
    const TabView& view = *GetTabView();
    const float smooth = view.CurrentSmoothTabIndex();
    const int before = view.NearestTabIndex(std::floor(smooth));
    const int after = view.NearestTabIndex(std::ceil(smooth));
    if (view.TabCount() == 0 || after >= std::ssize(listNormalDot))
        return selectedDot->Object().SetActive(false);
    // Brings the layout up to date before positions are read, as dots may have just been added or
    // removed.
    UpdateLayout();
    const Vec3 from = listNormalDot[before]->Position(), to = listNormalDot[after]->Position();
    // At smooth index 1.25 the highlight stands a quarter of the way from dot 1 to dot 2. On a
    // whole index both ends are the same dot.
    selectedDot->SetPosition(from + (to - from) * (smooth - before));
}

// Both go by the counts: when an earlier motor adds or removes a tab in turn, the news comes out of order.
void TabMotorDotSimple::OnTabViewAddTab(const TabData&, int index) {
    if (initialized && std::ssize(listNormalDot) < GetTabView()->TabCount()) InsertDot(index);
}

void TabMotorDotSimple::OnTabViewRemoveTab(const TabData&, int index) {
    if (!initialized || std::ssize(listNormalDot) <= GetTabView()->TabCount()) return;
    // The test above leaves at least one dot here, so the last valid index is 0 or more.
    const auto dot = listNormalDot.begin() + std::min<int>(index, listNormalDot.size() - 1);
    DestroyImmediate(&(*dot)->Object());
    listNormalDot.erase(dot);
}

void TabMotorDotSimple::Fields(FieldList& fields) {
    fields("selectedDot", selectedDot);
    fields("normalDotContainer", normalDotContainer);
    fields("normalDotTemplate", normalDotTemplate);
}

}  // namespace Rungs::Brask::TabSystem
