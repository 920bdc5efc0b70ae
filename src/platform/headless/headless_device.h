/*
 * Implements the device interface on public fields, so that the code holding it can change an
 * answer between calls and read back how often Vibrate() was called.
 */
#pragma once

#include "platform/device/device_services.h"

namespace Rungs {

/// A device that answers with its fields.
struct HeadlessDevice : DeviceServices {
    SystemKind System() const override { return system; }
    std::string Identifier() const override { return identifier; }
    std::string RegionCode() const override { return regionCode; }
    bool IsNetworkReachable() const override { return networkReachable; }
    Vec3 Acceleration() const override { return acceleration; }
    void Vibrate() override { ++vibrations; }

    SystemKind system = SystemKind::Desktop;
    std::string identifier = "headless";
    // Empty, as for a locale that names no region.
    std::string regionCode;
    bool networkReachable = true;
    Vec3 acceleration;
    int vibrations = 0;
};

}  // namespace Rungs
