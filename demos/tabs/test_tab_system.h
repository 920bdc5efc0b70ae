#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "presentation/tabs/tab_view.h"

namespace Rungs::Brask::TabSystem {

/// Holds the smooth index at a value that is set by hand, for watching the motors.
class TabInteractiveTest final : public TabInteractive {
public:
    void SetValue(float value) { smoothTabIndex = value; }

    void OnFrame() override { SetCurrentSmoothTabIndex(smoothTabIndex, true); }
    void Fields(FieldList& fields) override;

private:
    float smoothTabIndex = 0;
};

/// Opens a tab path on the key 1, and logs positions on request.
class TestTabSystem final : public Component {
public:
    void LogInfo();
    /// Moves the target 100 to the right.
    void ChangeRectLocalPos();
    /// Logs the point's position in the space of its parent's parent.
    void ConvertLocalPos();
    void SnapPos() {}

    void OnFrame() override;
    void Fields(FieldList& fields) override;

private:
    Ref<ScrollView> scrollView;
    Ref<UiRect> point, target;
    Ref<TabView> tabView;
    std::string tabPathWantOpen;
};

}  // namespace Rungs::Brask::TabSystem
