/*
 * Registers the service types under fixed names with the type registry. `NotificationMgr` is not
 * among them: it is a plain class built through its constructor, and only its text asset is
 * registered.
 */
#include "services/register.h"

#include "engine/stored/type_registry.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_mgr.h"
#include "services/analytics/analytics_mgr.h"
#include "services/analytics/fire_base_analytics_mgr.h"
#include "services/notifications/notification_mgr.h"

namespace Rungs {

void RegisterServices(TypeRegistry& types) {
    types.Add<AdMgr>("AdMgr");
    types.Add<AdConfig>("AdConfig");
    types.Add<DirectAdUnits>("DirectAdUnits");
    types.Add<AnalyticsMgr>("AnalyticsMgr");
    types.Add<FirebaseRemoteMgr>("FirebaseRemoteMgr");
    types.Add<NotificationTexts>("NotificationTexts");
}

}  // namespace Rungs
