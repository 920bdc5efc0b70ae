/*
 * Connects the four events of a window to virtual hooks, so a popup reacts by overriding a hook.
 * `window` must be set before `OnCreate`, which dereferences it.
 */
#include "quiz/popup/popup_base.h"

#include "engine/stored/fields.h"

namespace Rungs::UI {

void PopupBase::Fields(FieldList& fields) {
    fields("window", window);
}

void PopupBase::OnCreate() {
    auto& events = window->GetWindowEvents();
    events.OnOpen().AddListener({this, &PopupBase::OnWindowOpen});
    events.OnOpened().AddListener({this, &PopupBase::OnWindowOpened});
    events.OnClose().AddListener({this, &PopupBase::OnWindowClose});
    events.OnClosed().AddListener({this, &PopupBase::OnWindowClosed});
}

}  // namespace Rungs::UI
