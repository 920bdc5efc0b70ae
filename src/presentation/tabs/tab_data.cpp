/*
 * Holds what makes up a tab and finds its button and content components when they are first asked
 * for. Copies take along whatever lookups have been made by then.
 */
#include "presentation/tabs/tab_data.h"

#include "engine/stored/fields.h"
#include "presentation/tabs/tab_view.h"

namespace Rungs::Brask::TabSystem {

TabData::TabData(std::string id, Ref<SceneObject> button, Ref<SceneObject> content, Ref<TabView> childTabView)
    : id(std::move(id)),
      button(std::move(button)),
      content(std::move(content)),
      childTabView(std::move(childTabView)) {}

TabData::TabData(std::string id, Ref<SceneObject> content) : TabData(std::move(id), {}, std::move(content)) {}

Ref<TabButton> TabData::GetTabButton() const {
    // The flag is set before the object is tested, so a missing component is not searched for
    // again, even if one is added later.
    if (!std::exchange(cachedButton, true) && button) tabButton = button->GetComponent<TabButton>();
    return tabButton;
}

Ref<TabContent> TabData::GetTabContent() const {
    if (!std::exchange(cachedContent, true) && content) tabContent = content->GetComponent<TabContent>();
    return tabContent;
}

// The view uses this to see whether a tab is still listed. The nested view and the cached lookups
// do not count.
bool TabData::operator==(const TabData& other) const {
    return content == other.content && button == other.button && id == other.id;
}

void TabData::Fields(FieldList& fields) {
    fields("id", id);
    fields("button", button);
    fields("content", content);
    fields("childTabView", childTabView);
}

// isPerformed is left out, so it is not stored with the action.
void FirstAction::Fields(FieldList& fields) {
    fields("when", when);
    fields("actionType", actionType);
    fields("openTab", openTab);
}

}  // namespace Rungs::Brask::TabSystem
