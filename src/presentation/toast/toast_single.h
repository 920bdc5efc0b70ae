#pragma once

#include <deque>

#include "presentation/toast/toast.h"

namespace Rungs::Brask::ToastSystem {

/// Shows one notice at a time; the others wait their turn, oldest first.
class ToastSingle final : public Toast<ToastSingle> {
public:
    static constexpr const char* kTitle = "Toast Single";

    void Show_Core(const Message& message) override;
    /// The message is shown once those before it, and the one on the screen, have closed.
    void AddMessageToQueue(const Message& message) { listMessage.push_back(message); }
    /// Has the window's closed event call `ViewMessage_OnClosed`, which shows the next in the queue.
    void InitIfNot();
    void ViewMessage_OnClosed(const WindowSystem::WindowEventData&);

    void Fields(FieldList& fields) override;

private:
    void Accept(const Message& message) override;

    Ref<WindowSystem::Window> windowMessage;

    bool inited = false;
    bool isShowing = false;
    std::deque<Message> listMessage;
};

}  // namespace Rungs::Brask::ToastSystem
