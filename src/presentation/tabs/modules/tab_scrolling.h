#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "presentation/tabs/tab_module.h"

// Both work on a scroll view that scrolls one way only, and whose content holds one page for each tab.
namespace Rungs::Brask::TabSystem {

/// Makes the indices follow a drag. When a horizontal drag is let go it snaps to the nearest tab, or flings
/// on to the next if it was fast; a vertical one stays as it is.
class TabInteractiveScrollViewSimple final : public TabInteractive {
public:
    void OnFrame() override;
    void OnDisable() override { touchDownValid = false; }
    void Fields(FieldList& fields) override;

private:
    bool IsTouchOnSelfScrollView() const;
    int GetTabIndex(float normalizedPosition) const;
    float GetSmoothTabIndex(float normalizedPosition) const;
    void CheckSnapOrMoveToNext();
    void OpenTabKeepCurrentVelocity(int index);

    Ref<ScrollView> scrollView;
    bool touchDownValid = false;
};

/// Scrolls a horizontal view to the smooth index.
class TabMotorScrollViewSimple final : public TabMotor {
public:
    void OnTabViewTransition() override;
    void Fields(FieldList& fields) override;

private:
    Ref<ScrollView> scrollView;
};

}  // namespace Rungs::Brask::TabSystem
