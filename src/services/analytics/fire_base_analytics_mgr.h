#pragma once

#include <memory>

#include "engine/core/component.h"
#include "services/analytics/i_analytics.h"
#include "services/sdk/sdks.h"

namespace Rungs {

/// The back end on the analytics and remote-configuration services. Their answers are continued on the main
/// thread, and errors in sending never reach the game.
class FireBaseAnalyticsMgr final : public IAnalytics {
public:
    /// True once the dependency check has succeeded in this run.
    static bool IsInitFirebaseComplete();

    /// On the first launch this goes on to fetch the remote flag, once, whatever comes of it.
    void Initilize() override;
    /// Another start-up, which the game does not use: it takes the timed mode from a remote flag.
    void InitializeFirebase();
    bool IsFirebaseInitialized() const { return isFirebaseInitialized; }

    /// Without parameters the event carries its own name as one. With an odd number it is dropped.
    void OnTrackingEvent(const std::string& eventName,
                         const std::optional<TrackingValues>& paramValue) override;
    void OnAdRevenue(const AdRevenueParam& adInfo) override;
    void OnSendAnalytics(const std::string&, const std::any&) override {}

private:
    void OnDependenciesChecked(DependencyStatus dependencyStatus);
    void FetchDataAsync();
    void FetchComplete(bool isCompleted);
    void OnActivated();
    void OnDefaultsSet();

    std::shared_ptr<AnalyticsSdk> analytics = Sdks::Current().analytics;
    std::shared_ptr<RemoteConfigSdk> remoteConfig = Sdks::Current().remoteConfig;
    std::optional<AnalyticsApp> app;
    bool isFirebaseInitialized = false;
};

/// A place for remote settings in a scene. It has no behaviour.
class FirebaseRemoteMgr final : public Component {};

}  // namespace Rungs
