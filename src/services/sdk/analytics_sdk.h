#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "base/core/callback.h"
#include "base/time/date_time.h"

namespace Rungs {

enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

struct EventParameter {
    bool operator==(const EventParameter&) const = default;

    std::string name;
    std::variant<std::string, double> value;
};

/// The application as the analytics service knows it.
struct AnalyticsApp {
    std::string name;
};

/// What the game needs of the analytics service. Called on the main thread. This base never answers.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    /// Answers on a worker thread.
    virtual void CheckAndFixDependencies(Callback<DependencyStatus> /*onChecked*/) {}
    virtual AnalyticsApp DefaultApp() const { return {}; }
    virtual void LogEvent(const std::string& /*name*/, const std::vector<EventParameter>& /*parameters*/) {}
};

enum class FetchStatus { Success, Failure, Pending };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    DateTime time;
};

/// What the game needs of the remote-configuration service. Called on the main thread; answers may come on
/// any. This base never answers.
class RemoteConfigSdk {
public:
    virtual ~RemoteConfigSdk() = default;

    virtual void SetDefaults(const std::map<std::string, bool>& /*defaults*/, Callback<> /*onSet*/) {}
    /// Values younger than `cacheExpiry` are not fetched again. `onEnded` learns whether the attempt ran to
    /// its end, and `LastFetch` with what result.
    virtual void Fetch(TimeSpan /*cacheExpiry*/, Callback<bool> /*onEnded*/) {}
    virtual FetchInfo LastFetch() const { return {}; }
    /// Makes the fetched values the ones that `GetBool` reads.
    virtual void Activate(Callback<> /*onActivated*/) {}
    /// False for a key without a value.
    virtual bool GetBool(const std::string& /*key*/) const { return false; }
};

}  // namespace Rungs
