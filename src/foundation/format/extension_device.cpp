#include "foundation/format/extension.h"

#include "engine/core/environment.h"
#include "engine/core/slot.h"
#include "platform/device/device_services.h"
#include "platform/device/platform_bridge.h"

namespace Rungs::Extension {
namespace {

struct PlayServices {
    PlayServices() {
        PlatformBridge& bridge = CurrentPlatform().GetBridge();
        const auto availability = bridge.Call<PlatformObject>(
            bridge.FindClass("com.google.android.gms.common.GoogleApiAvailability"), "getInstance");
        const auto activity =
            bridge.GetStatic<PlatformObject>(bridge.FindClass(PlatformBridge::kPlayerClass), "currentActivity");
        playServiceState = bridge.Call<std::int32_t>(availability, "isGooglePlayServicesAvailable", {activity});
    }

    /// The platform's code; 0 is success.
    std::int32_t playServiceState;
};

}  // namespace

bool IsPlayServicesAvailable() {
    return CurrentPlatform().GetDevice().System() != SystemKind::Android ||
           Slot<PlayServices>().playServiceState == 0;
}

}  // namespace Rungs::Extension
