#pragma once

#include <string>

#include "base/math/color.h"
#include "presentation/window/window.h"

namespace Rungs {
class Image;
class TextLabel;
}  // namespace Rungs

namespace Rungs::Brask::ToastSystem {

struct ToastMessage {
    std::string message;
    /// Seconds from the start of the notice's opening to the start of its closing.
    float duration = 0;
    Color textColor, backgroundColor;
};

/// The part of a toast that does not depend on its kind: the defaults, and the window that it writes into.
class ToastBase : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    ToastMessage DefaultMessage(bool showBackground) const;
    void Write(const ToastMessage& message) const;
    static void OpenFor(WindowSystem::Window& notice, float seconds);

private:
    float defaultDuration = 2;
    Color defaultTextColor, defaultBGColor{0, 0, 0, 1};
    Ref<TextLabel> textMessage;
    Ref<Image> background;
};

/// Short notices that go away by themselves. Each kind, `Derived`, has one instance, which outlives scene
/// loads: the first to be created, or else a copy of the setting's template or the default one.
/// Main thread only.
template <class Derived, class MessageType = ToastMessage>
class Toast : public ToastBase {
public:
    using Message = MessageType;

    /// Throws `AssetError` when there is no template of this kind.
    static Derived& Instance();

    /// Without `showBackground` the background is fully transparent.
    static Message CreateMessage(bool showBackground) {
        return Instance().CreateMessage_Core(showBackground);
    }
    static void Show(const Message& message) { static_cast<Toast&>(Instance()).Accept(message); }
    static void Show(std::string text) {
        Message message = CreateMessage(true);
        message.message = std::move(text);
        Show(message);
    }

    Message CreateMessage_Core(bool showBackground) const { return {DefaultMessage(showBackground)}; }
    /// Shows the notice now, whatever else is showing.
    virtual void Show_Core(const Message& message) = 0;

    void OnCreate() override;

private:
    virtual void Accept(const Message& message) { Show_Core(message); }
};

}  // namespace Rungs::Brask::ToastSystem
