#include "foundation/device/vibration.h"

#include "engine/core/environment.h"
#include "engine/core/slot.h"
#include "platform/device/device_services.h"
#include "platform/device/platform_bridge.h"

namespace Rungs::Vibration {
namespace {

/// Looked up once, in this order.
struct PlatformObjects {
    PlatformBridge& bridge = CurrentPlatform().GetBridge();
    PlatformObject currentActivity =
        bridge.GetStatic<PlatformObject>(bridge.FindClass(PlatformBridge::kPlayerClass), "currentActivity");
    PlatformObject vibrator = bridge.Call<PlatformObject>(currentActivity, "getSystemService", {"vibrator"});
    PlatformObject context = bridge.Call<PlatformObject>(currentActivity, "getApplicationContext");
};

void CallVibrator(std::string method, std::vector<PlatformValue> arguments = {}) {
    const PlatformObjects& objects = Slot<PlatformObjects>();
    objects.bridge.Call(objects.vibrator, std::move(method), std::move(arguments));
}

}  // namespace

void Vibrate() {
    CurrentPlatform().GetDevice().Vibrate();
}

void Vibrate(std::int64_t milliseconds) {
    CallVibrator("vibrate", {milliseconds});
}

void Vibrate(std::vector<std::int64_t> pattern, int repeat) {
    CallVibrator("vibrate", {std::move(pattern), repeat});
}

void VibratePop() {
    Vibrate(15);
}

void VibratePeek() {
    Vibrate(25);
}

void VibrateNope() {
    Vibrate({0, 5, 5, 5}, -1);
}

void Cancel() {
    CallVibrator("cancel");
}

bool HasVibrator() {
    const PlatformObjects& objects = Slot<PlatformObjects>();
    PlatformBridge& bridge = objects.bridge;
    const auto name =
        bridge.GetStatic<std::string>(bridge.FindClass("android.content.Context"), "VIBRATOR_SERVICE");
    const auto service = bridge.Call<PlatformObject>(objects.context, "getSystemService", {name});
    return bridge.Call<bool>(service, "hasVibrator");
}

}  // namespace Rungs::Vibration
