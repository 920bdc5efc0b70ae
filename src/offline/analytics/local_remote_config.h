#pragma once

#include "engine/assets/asset.h"
#include "services/sdk/analytics_sdk.h"

namespace Rungs {

/// What a server would answer.
class RemoteValues final : public DataAsset {
public:
    struct Flag {
        void Fields(FieldList& fields);

        std::string key;
        bool value = false;
    };

    void Fields(FieldList& fields) override;

    std::vector<Flag> flags;
};

/// Stands in for the remote-configuration service, and answers inside each call. A fetch reads the asset
/// "RemoteValues", and fails without it.
class LocalRemoteConfig final : public RemoteConfigSdk {
public:
    void SetDefaults(const std::map<std::string, bool>& values, Callback<> onSet) override;
    void Fetch(TimeSpan cacheExpiry, Callback<bool> onEnded) override;
    FetchInfo LastFetch() const override { return lastFetch; }
    void Activate(Callback<> onActivated) override;
    bool GetBool(const std::string& key) const override;

private:
    std::map<std::string, bool> defaults;
    Ref<RemoteValues> fetched, active;
    FetchInfo lastFetch;
};

}  // namespace Rungs
