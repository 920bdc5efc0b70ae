/*
 * Registers the offline types and puts the local services into the current `Sdks`.
 */
#include "offline/register.h"

#include "engine/stored/type_registry.h"
#include "offline/adverts/house_card.h"
#include "offline/adverts/house_direct_ads.h"
#include "offline/adverts/house_mediation.h"
#include "offline/analytics/local_analytics.h"
#include "offline/analytics/local_remote_config.h"
#include "services/sdk/sdks.h"

namespace Rungs {

void RegisterOffline(TypeRegistry& types, bool houseAdverts) {
    // Both types are registered whatever `houseAdverts` says.
    types.Add<HouseCard>("HouseCard");
    types.Add<RemoteValues>("RemoteValues");

    Sdks& sdks = Sdks::Current();
    sdks.analytics = std::make_shared<LocalAnalytics>();
    sdks.remoteConfig = std::make_shared<LocalRemoteConfig>();
    // From here on `directAds` and `mediation` stay as they were, while analytics and remote
    // configuration have already been replaced.
    if (!houseAdverts) return;
    sdks.directAds = std::make_shared<HouseDirectAds>();
    sdks.mediation = std::make_shared<HouseMediation>();
}

}  // namespace Rungs
