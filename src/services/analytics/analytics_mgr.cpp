/*
 * Builds the listed back ends on the first frame and hands each report on to them. Tracking events
 * go to the one back end of the named kind, while revenue and free-form reports go round them all.
 * Until the first frame the map is empty, so look-ups find nothing and loops do nothing.
 */
#include "services/analytics/analytics_mgr.h"

#include "engine/stored/fields.h"
#include "services/analytics/fire_base_analytics_mgr.h"
#include "services/ignore_errors.h"

namespace Rungs {

void AnalyticsMgr::OnFirstFrame() {
    for (const AnalyticType kind : typeAnalytics) {
        if (kind == AnalyticType::Firebase) arrAnalytics.Add(kind, std::make_unique<FireBaseAnalyticsMgr>());
        if (kind == AnalyticType::Engine) arrAnalytics.Add(kind, std::make_unique<EngineAnalyticsMgr>());
    }
    // A separate loop, so that a kind listed twice throws above before any back end has started.
    for (auto& [kind, backEnd] : arrAnalytics) backEnd->Initilize();
}

void AnalyticsMgr::OnDestroy() {
    // The back ends stay in the map; retiring them only cuts off answers still on their way.
    for (auto& [kind, backEnd] : arrAnalytics) backEnd->Retire();
}

void AnalyticsMgr::OnTrackingEvent(AnalyticType typeTracking, const std::string& eventName) {
    // `std::nullopt` is not the same as an empty list: it leaves the back end to choose a
    // parameter.
    if (auto* backEnd = arrAnalytics.Find(typeTracking)) (*backEnd)->OnTrackingEvent(eventName, std::nullopt);
}

void AnalyticsMgr::OnTrackingEvent(AnalyticType typeTracking, const std::string& eventName,
                                   TrackingValues paramValue) {
    if (auto* backEnd = arrAnalytics.Find(typeTracking))
        (*backEnd)->OnTrackingEvent(eventName, std::move(paramValue));
}

void AnalyticsMgr::OnAdRevenue(const AdRevenueParam& adInfo) {
    IgnoreErrors([&] {
        for (auto& [kind, backEnd] : arrAnalytics) backEnd->OnAdRevenue(adInfo);
    });
}

void AnalyticsMgr::OnSendAnalytics(const std::string& nameEvent,
                                   const KelpBase::Base::DesignPattern::ObserverParam& param) {
    IgnoreErrors([&] {
        for (auto& [kind, backEnd] : arrAnalytics) backEnd->OnSendAnalytics(nameEvent, param);
    });
}

void AnalyticsMgr::Fields(FieldList& fields) {
    fields("typeAnalytics", typeAnalytics);
}

}  // namespace Rungs
