#pragma once

#include <memory>

#include "base/collections/ordered_map.h"
#include "foundation/pattern/observer_param.h"
#include "foundation/singleton/persistent_singleton.h"
#include "services/analytics/i_analytics.h"

namespace Rungs {

/// Passes the game's events and advert revenue to the back ends that its scene lists. They are built on its
/// first frame, and whatever comes before is dropped. Main thread only.
class AnalyticsMgr final : public PersistentSingleton<AnalyticsMgr> {
public:
    enum class AnalyticType { None, Engine, Firebase };

    /// Goes to the back end of that kind, if there is one.
    void OnTrackingEvent(AnalyticType typeTracking, const std::string& eventName);
    void OnTrackingEvent(AnalyticType typeTracking, const std::string& eventName, TrackingValues paramValue);

    /// These go to every back end in turn. An error ends the round, silently.
    void OnAdRevenue(const AdRevenueParam& adInfo);
    void OnSendAnalytics(const std::string& nameEvent,
                         const KelpBase::Base::DesignPattern::ObserverParam& param);

    /// Throws `DuplicateKeyError` for a kind that is listed twice, and then starts no back end.
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Fields(FieldList& fields) override;

    /// Games started from the main menu in this run.
    int numberPlayGame = 0;

private:
    std::vector<AnalyticType> typeAnalytics;
    OrderedMap<AnalyticType, std::unique_ptr<IAnalytics>> arrAnalytics;
};

}  // namespace Rungs
