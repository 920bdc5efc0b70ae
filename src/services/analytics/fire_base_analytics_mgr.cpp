/*
 * Sends events and advert revenue to the analytics service, and copies remote flags into the
 * player's saved settings. Start-up is a chain in which each answer triggers the next step:
 * dependency check, fetch, activation, saving. A step that fails ends the chain quietly. Answers
 * may arrive on other threads, so each is passed to the main thread before it touches the back
 * end.
 */
#include "services/analytics/fire_base_analytics_mgr.h"

#include "base/text/format.h"
#include "data/prefs/pref_saver.h"
#include "engine/core/environment.h"
#include "platform/preference_store.h"
#include "rx/runner/nork_rx.h"
#include "services/ignore_errors.h"

namespace Rungs {
namespace {

constexpr const char* kFetchStartedKey = "PlayFirstSettingTypeIndiaInter";

// Kept in a slot and not in the back end, so that the static query needs no instance.
struct ServiceState {
    bool isInitComplete = false;
};

/// A callback for any thread, which has `method` run on the main one if the back end is still there.
template <class... Args>
Callback<Args...> OnMainThread(FireBaseAnalyticsMgr* backEnd, void (FireBaseAnalyticsMgr::*method)(Args...)) {
    // The outer callback is not bound to the back end, as it may run on any thread. `call` is
    // bound to it, and so checks on the main thread whether it is still there. The answers are
    // copied because the action may run after this call has ended.
    return [call = Callback<Args...>(backEnd, method)](Args... answer) {
        NorkRx::RunAction([call, answer...] { call(answer...); });
    };
}

}  // namespace

bool FireBaseAnalyticsMgr::IsInitFirebaseComplete() {
    return Slot<ServiceState>().isInitComplete;
}

void FireBaseAnalyticsMgr::Initilize() {
    analytics->CheckAndFixDependencies(OnMainThread(this, &FireBaseAnalyticsMgr::OnDependenciesChecked));
}

void FireBaseAnalyticsMgr::OnDependenciesChecked(DependencyStatus dependencyStatus) {
    // Leaving here does not write the key below, so a later launch can still make the fetch.
    if (dependencyStatus != DependencyStatus::Available) return;
    app = analytics->DefaultApp();
    Slot<ServiceState>().isInitComplete = true;

    if (Preferences().GetInt(kFetchStartedKey, -1) != -1) return;
    // Written before the fetch starts, so a fetch that fails or is cut short still counts as made.
    Preferences().SetInt(kFetchStartedKey, 1);
    FetchDataAsync();
}

void FireBaseAnalyticsMgr::FetchDataAsync() {
    // With a zero expiry no cached value is young enough to be used instead.
    remoteConfig->Fetch(TimeSpan(), OnMainThread(this, &FireBaseAnalyticsMgr::FetchComplete));
}

void FireBaseAnalyticsMgr::FetchComplete(bool isCompleted) {
    // `isCompleted` tells only that the attempt ran to its end; the status tells whether it
    // brought values.
    if (isCompleted && remoteConfig->LastFetch().status == FetchStatus::Success)
        remoteConfig->Activate(OnMainThread(this, &FireBaseAnalyticsMgr::OnActivated));
}

void FireBaseAnalyticsMgr::OnActivated() {
    Log::Info(Format(CurrentCulture(), "Remote data loaded and ready (last fetch time {0}).",
                     remoteConfig->LastFetch().time));
    // Read only after activation, since `GetBool` does not see fetched values before it. A missing
    // flag is saved as 0.
    PrefSaver::instance.SetInterIndia(remoteConfig->GetBool("interindia") ? 1 : 0);
}

void FireBaseAnalyticsMgr::InitializeFirebase() {
    remoteConfig->SetDefaults({}, OnMainThread(this, &FireBaseAnalyticsMgr::OnDefaultsSet));
}

void FireBaseAnalyticsMgr::OnDefaultsSet() {
    isFirebaseInitialized = true;
    const bool playType = remoteConfig->GetBool("playtype");
    Log::Info("Type Play: " + FormatValue(playType));
    // The flag is inverted: without a value `playtype` reads false, which turns the timed mode on.
    PrefSaver::instance.SetSettingTimeMode(!playType);
}

void FireBaseAnalyticsMgr::OnTrackingEvent(const std::string& eventName,
                                           const std::optional<TrackingValues>& paramValue) {
    const TrackingValues flat = paramValue.value_or(TrackingValues{eventName, eventName});
    // An even size keeps `flat[i + 1]` in range. Four strings make two parameters, three drop the
    // event, and an empty list sends it with none.
    if (flat.size() % 2 != 0) return;

    std::vector<EventParameter> parameters;
    for (std::size_t i = 0; i < flat.size(); i += 2) parameters.push_back({flat[i], flat[i + 1]});
    IgnoreErrors([&] { analytics->LogEvent(eventName, parameters); });
}

void FireBaseAnalyticsMgr::OnAdRevenue(const AdRevenueParam& adInfo) {
    const std::vector<EventParameter> parameters = {{"ad_platform", adInfo.ad_platform},
                                                    {"ad_source", adInfo.ad_source},
                                                    {"ad_unit_name", adInfo.ad_unit_name},
                                                    {"ad_format", adInfo.ad_format},
                                                    {"value", adInfo.revenue},
                                                    {"currency", adInfo.currentcy}};
    IgnoreErrors([&] {
        analytics->LogEvent("Daily_Ads_Revenue", parameters);
        analytics->LogEvent("ad_impression", parameters);
    });
}

}  // namespace Rungs
