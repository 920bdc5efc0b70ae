#include "presentation/toast/toast_board.h"

#include "engine/essentials.h"

namespace Rungs::Brask::ToastSystem {

WindowSystem::Window& ToastBoard::AddNotice(Component& owner) {
    canvas->Object().SetActive(true);
    WindowSystem::Window& window = *Instantiate(messageModel, container);
    const Ref<UiRect> notice = &RectOf(window);
    listViewMessageShowing.push_back(notice);
    window.GetWindowEvents().OnClosed().AddListener(
        {&owner, [this, notice](const WindowSystem::WindowEventData&) { Remove(notice); }});
    return window;
}

void ToastBoard::Remove(const Ref<UiRect>& notice) {
    std::erase(listViewMessageShowing, notice);
    Destroy(&notice->Object());
    if (listViewMessageShowing.empty()) canvas->Object().SetActive(false);
}

void ToastBoard::Fields(FieldList& fields) {
    fields("canvas", canvas);
    fields("container", container);
    fields("messageModel", messageModel);
}

}  // namespace Rungs::Brask::ToastSystem
