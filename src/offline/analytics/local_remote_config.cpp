/*
 * Serves boolean flags from an asset, with defaults behind them. `Fetch` loads the asset into
 * `fetched`, and `GetBool` does not see it until `Activate` has made it `active`.
 */
#include "offline/analytics/local_remote_config.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/environment.h"
#include "engine/stored/fields.h"

namespace Rungs {

void RemoteValues::Flag::Fields(FieldList& fields) {
    fields("key", key);
    fields("value", value);
}

void RemoteValues::Fields(FieldList& fields) {
    fields("flags", flags);
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, bool>& values, Callback<> onSet) {
    defaults = values;
    onSet();
}

void LocalRemoteConfig::Fetch(TimeSpan, Callback<bool> onEnded) {
    fetched = Assets::Load<RemoteValues>("RemoteValues");
    // Set before the callback, which can then read the outcome from `LastFetch`.
    lastFetch = {fetched ? FetchStatus::Success : FetchStatus::Failure, Now()};
    onEnded(true);
}

void LocalRemoteConfig::Activate(Callback<> onActivated) {
    // After a failed fetch this empties `active`, which brings back the defaults.
    active = fetched;
    onActivated();
}

// An active flag wins even when it is false, and a key found nowhere gives false.
bool LocalRemoteConfig::GetBool(const std::string& key) const {
    if (active) {
        const auto flag = std::ranges::find(active->flags, key, &RemoteValues::Flag::key);
        if (flag != active->flags.end()) return flag->value;
    }
    return defaults.contains(key) && defaults.at(key);
}

}  // namespace Rungs
