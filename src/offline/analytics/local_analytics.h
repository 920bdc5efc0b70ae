#pragma once

#include <cstdint>

#include "services/sdk/analytics_sdk.h"

namespace Rungs {

/// Stands in for the analytics service: each event becomes a line of `Analytics/events.jsonl` in the data
/// folder, and nothing leaves the machine.
class LocalAnalytics final : public AnalyticsSdk {
public:
    /// A full file becomes the one older generation.
    static constexpr std::uint64_t kMaxBytes = 256 * 1024;

    void CheckAndFixDependencies(Callback<DependencyStatus> onChecked) override;
    AnalyticsApp DefaultApp() const override;
    /// Throws `IoError`.
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
};

}  // namespace Rungs
