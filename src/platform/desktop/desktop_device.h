/*
 * Answers for a computer through the device interface: the region code is fixed at construction,
 * the sensor and vibrator calls do nothing, and the other answers come from the system when asked.
 */
#pragma once

#include "platform/device/device_services.h"

namespace Rungs {

/// A computer: it neither tilts nor vibrates.
class DesktopDevice : public DeviceServices {
public:
    explicit DesktopDevice(std::string regionCode) : regionCode(std::move(regionCode)) {}

    SystemKind System() const override { return SystemKind::Desktop; }
    std::string Identifier() const override;
    std::string RegionCode() const override { return regionCode; }
    bool IsNetworkReachable() const override;
    Vec3 Acceleration() const override { return {}; }
    void Vibrate() override {}

private:
    std::string regionCode;
};

}  // namespace Rungs
