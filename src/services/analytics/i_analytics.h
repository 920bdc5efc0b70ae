#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "base/core/ref.h"
#include "services/ads/ad_revenue_param.h"

namespace Rungs {

/// An event's parameters, flat: name, value, name, value, ...
using TrackingValues = std::vector<std::string>;

/// An analytics back end. Main thread only.
class IAnalytics : public Referable {
public:
    virtual void Initilize() = 0;
    /// A free-form report.
    virtual void OnSendAnalytics(const std::string& analyticsName, const std::any& dataSend) = 0;
    virtual void OnTrackingEvent(const std::string& eventName,
                                 const std::optional<TrackingValues>& paramValue) = 0;
    virtual void OnAdRevenue(const AdRevenueParam& adInfo) = 0;

    /// From now on the service's answers are dropped.
    void Retire() { EndLife(); }
};

/// The back end that sends nothing.
class EngineAnalyticsMgr final : public IAnalytics {
public:
    void Initilize() override {}
    void OnSendAnalytics(const std::string&, const std::any&) override {}
    void OnTrackingEvent(const std::string&, const std::optional<TrackingValues>&) override {}
    void OnAdRevenue(const AdRevenueParam&) override {}
};

}  // namespace Rungs
