#pragma once

#include <memory>

#include "engine/core/slot.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/direct_ad_sdk.h"
#include "services/sdk/mediation_sdk.h"

namespace Rungs {

/// The outside services of this run. Install one before the first scene is loaded; where none is installed,
/// no advert ever loads and events go nowhere.
struct Sdks {
    static Sdks& Current() { return Slot<Sdks>(); }

    std::shared_ptr<DirectAdSdk> directAds = std::make_shared<DirectAdSdk>();
    std::shared_ptr<MediationSdk> mediation = std::make_shared<MediationSdk>();
    std::shared_ptr<AnalyticsSdk> analytics = std::make_shared<AnalyticsSdk>();
    std::shared_ptr<RemoteConfigSdk> remoteConfig = std::make_shared<RemoteConfigSdk>();
};

}  // namespace Rungs
