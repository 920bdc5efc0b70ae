#pragma once

#include "presentation/tabs/tab_module.h"

namespace Rungs::Brask::TabSystem {

/// A page that is active only while its tab is the current one.
class TabContentChangeActive final : public TabContent {
public:
    void OnTabViewTransition() override { Content()->SetActive(IsSelected()); }
};

/// A page that something else brings into view, such as a scroll view.
class TabContentDoNothing final : public TabContent {
public:
    void OnTabViewTransition() override {}
};

}  // namespace Rungs::Brask::TabSystem
