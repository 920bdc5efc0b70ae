/*
 * Tests whether a world point falls on screen and whether Google Play services can be used. The
 * second answer is read from a `PlayServices` object held in a `Slot`, whose constructor does the
 * querying.
 */
#include "foundation/format/extension.h"

#include "engine/core/environment.h"
#include "engine/core/slot.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "platform/device/device_services.h"
#include "platform/device/platform_bridge.h"

namespace Rungs::Extension {
namespace {

struct PlayServices {
    PlayServices() {
        PlatformBridge& bridge = CurrentPlatform().GetBridge();
        const auto availability = bridge.Call<PlatformObject>(
            bridge.FindClass("com.google.android.gms.common.GoogleApiAvailability"), "getInstance");
        const auto activity = bridge.GetStatic<PlatformObject>(bridge.FindClass(PlatformBridge::kPlayerClass),
                                                               "currentActivity");
        playServiceState =
            bridge.Call<std::int32_t>(availability, "isGooglePlayServicesAvailable", {activity});
    }

    /// The platform's code; 0 is success.
    std::int32_t playServiceState;
};

}  // namespace

bool isVisible(Vec3 worldPosition) {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(worldPosition);
    const Vec2 viewport = Vec2(point) / Vec2(Screen::Width(), Screen::Height());
    // A point behind the camera can project inside the same 0 to 1 range, so z must be positive
    // too.
    return viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1 && point.z > 0;
}

bool IsPlayServicesAvailable() {
    // The system is tested first, so that the constructor's calls to Android classes are not made
    // on other systems.
    return CurrentPlatform().GetDevice().System() != SystemKind::Android ||
           Slot<PlayServices>().playServiceState == 0;
}

}  // namespace Rungs::Extension
