#include "presentation/toast/toast_single.h"

#include "engine/essentials.h"

namespace Rungs::Brask::ToastSystem {

void ToastSingle::Accept(const Message& message) {
    if (isShowing) {
        AddMessageToQueue(message);
    } else {
        Show_Core(message);
    }
}

void ToastSingle::Show_Core(const Message& message) {
    InitIfNot();
    isShowing = true;
    Write(message);
    OpenFor(*windowMessage, message.duration);
}

void ToastSingle::InitIfNot() {
    if (std::exchange(inited, true)) return;
    windowMessage->GetWindowEvents().OnClosed().AddListener({this, &ToastSingle::ViewMessage_OnClosed});
}

void ToastSingle::ViewMessage_OnClosed(const WindowSystem::WindowEventData&) {
    isShowing = false;
    if (listMessage.empty()) return;
    // Taken off the queue first: a notice without a duration may close again before `Show_Core` returns.
    const Message next = std::move(listMessage.front());
    listMessage.pop_front();
    Show_Core(next);
}

void ToastSingle::Fields(FieldList& fields) {
    fields("windowMessage", windowMessage);
    Toast::Fields(fields);
}

}  // namespace Rungs::Brask::ToastSystem
