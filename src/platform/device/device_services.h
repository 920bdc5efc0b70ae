#pragma once

#include <string>
#include <string_view>

#include "base/math/vector.h"

namespace Rungs {

/// These two make the key of the encrypted preferences: changing either loses every stored setting.
inline constexpr std::string_view kApplicationIdentifier = "org.fifteenrungs.quiz";
inline constexpr char kPreferenceKeyPadding = '#';

enum class SystemKind { Desktop, Android };

/// What the device knows about itself, and its sensors. Main thread only.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual SystemKind System() const = 0;
    /// The same on every launch on one device.
    virtual std::string Identifier() const = 0;
    /// Two capitals, or empty when the user's locale names no region.
    virtual std::string RegionCode() const = 0;
    /// Whether the device is on any network. Nothing is sent to find out.
    virtual bool IsNetworkReachable() const = 0;
    /// In units of gravity; zero without an accelerometer.
    virtual Vec3 Acceleration() const = 0;
    /// The device's default vibration, if it has a vibrator.
    virtual void Vibrate() = 0;
};

}  // namespace Rungs
