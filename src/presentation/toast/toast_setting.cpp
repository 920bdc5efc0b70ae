#include "presentation/toast/toast_setting.h"

#include "engine/essentials.h"
#include "presentation/lookup/brask_assets.h"

namespace Rungs::Brask::ToastSystem {

Ref<ToastSetting> ToastSetting::Instance() {
    return FrameworkSetting<ToastSetting>();
}

void ToastSetting::Fields(FieldList& fields) {
    fields("toastSingle", TemplateOf<ToastSingle>());
    fields("toastMultiple", TemplateOf<ToastMultiple>());
    fields("toastFlyUp", TemplateOf<ToastFlyUp>());
}

}  // namespace Rungs::Brask::ToastSystem
