#pragma once

#include "engine/ui/ui_rect.h"
#include "presentation/tabs/tab_module.h"

namespace Rungs::Brask::TabSystem {

/// A page indicator: one dot for each tab, and a highlight that travels along them. Without a dot to stand on
/// the highlight is hidden, and this motor never shows it again.
class TabMotorDotSimple final : public TabMotor {
public:
    /// Replaces the container's children with the dots, if the first frame has not done so yet.
    void InitIfNot();

    void OnFirstFrame() override { InitIfNot(); }
    void OnLateFrame() override;
    void OnTabViewTransition() override {}
    void OnTabViewAddTab(const TabData& tabData, int index) override;
    void OnTabViewRemoveTab(const TabData& tabData, int index) override;
    void Fields(FieldList& fields) override;

private:
    void InitListNormalDot();
    void InsertDot(int index);
    void UpdateSelectedDot();

    Ref<UiRect> selectedDot, normalDotContainer;
    Ref<SceneObject> normalDotTemplate;
    std::vector<Ref<UiRect>> listNormalDot;
    bool initialized = false;
};

}  // namespace Rungs::Brask::TabSystem
