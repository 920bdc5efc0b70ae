#include "presentation/toast/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/toast/toast_setting.h"

namespace Rungs {

void RegisterToastSystem(TypeRegistry& types) {
    using namespace Brask::ToastSystem;
    types.Add<ToastSingle>("ToastSingle");
    types.Add<ToastMultiple>("ToastMultiple");
    types.Add<ToastFlyUp>("ToastFlyUp");
    types.Add<ToastSetting>("ToastSetting");
}

}  // namespace Rungs
