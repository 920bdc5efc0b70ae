#include "presentation/toast/toast.h"

#include "engine/essentials.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "presentation/lookup/brask_assets.h"
#include "presentation/lookup/register_instance.h"
#include "presentation/toast/toast_setting.h"

namespace Rungs::Brask::ToastSystem {

ToastMessage ToastBase::DefaultMessage(bool showBackground) const {
    return {{}, defaultDuration, defaultTextColor, showBackground ? defaultBGColor : Color{0, 0, 0, 0}};
}

void ToastBase::Write(const ToastMessage& message) const {
    textMessage->SetText(message.message);
    textMessage->SetColor(message.textColor);
    background->SetColor(message.backgroundColor);
}

void ToastBase::OpenFor(WindowSystem::Window& notice, float seconds) {
    notice.Open();
    notice.CloseDelay(seconds);
}

void ToastBase::Fields(FieldList& fields) {
    fields("defaultDuration", defaultDuration);
    fields("defaultTextColor", defaultTextColor);
    fields("defaultBGColor", defaultBGColor);
    fields("textMessage", textMessage);
    fields("background", background);
}

template <class Derived, class MessageType>
Derived& Toast<Derived, MessageType>::Instance() {
    Ref<Derived>& instance = RegisteredInstance<Derived>::Get();
    if (!instance) {
        const Ref<ToastSetting> setting = ToastSetting::Instance();
        const Ref<Derived> chosen = setting ? setting->TemplateOf<Derived>() : nullptr;
        instance = Instantiate(
            chosen ? chosen : RequireTemplateUnder<Derived>("Brask/Toast Default", Derived::kTitle));
    }
    return *instance;
}

template <class Derived, class MessageType>
void Toast<Derived, MessageType>::OnCreate() {
    RegisterInstance(
        static_cast<Derived&>(*this),
        std::string("<color=red>Chỉ được có 1 ") + Derived::kTitle + " Instance tồn tại ---> Xóa</color>");
}

template class Toast<ToastSingle>;
template class Toast<ToastMultiple>;
template class Toast<ToastFlyUp, PlacedToastMessage>;

}  // namespace Rungs::Brask::ToastSystem
