#pragma once

#include <string>

#include "presentation/tabs/tab_module.h"

namespace Rungs::Brask::TabSystem {

/// One tab: a page, and optionally a button and a nested view. It owns none of them.
class TabData {
public:
    TabData() = default;
    TabData(std::string id, Ref<SceneObject> button, Ref<SceneObject> content,
            Ref<TabView> childTabView = {});
    TabData(std::string id, Ref<SceneObject> content);

    const std::string& Id() const { return id; }
    /// Both are looked up once; that there is none is remembered too.
    Ref<TabButton> GetTabButton() const;
    Ref<TabContent> GetTabContent() const;
    Ref<TabView> ChildTabView() const { return childTabView; }

    bool operator==(const TabData& other) const;
    void Fields(FieldList& fields);

private:
    std::string id;
    Ref<SceneObject> button, content;
    Ref<TabView> childTabView;

    mutable Ref<TabButton> tabButton;
    mutable Ref<TabContent> tabContent;
    mutable bool cachedButton = false, cachedContent = false;
};

/// The tab path that a view opens by itself, unless a tab has been opened before then.
struct FirstAction {
    enum class WhenType { Created, FirstEnable, FirstFrame };
    enum class ActionType { Open, OpenImmediate };

    void Fields(FieldList& fields);

    WhenType when = WhenType::FirstFrame;
    ActionType actionType = ActionType::OpenImmediate;
    std::string openTab;
    bool isPerformed = false;
};

}  // namespace Rungs::Brask::TabSystem
