/*
 * Loads the two advert configuration assets by name and binds their stored field names to members,
 * with one set of units per platform in the first.
 */
#include "services/ads/ad_config.h"

#include "engine/assets/assets.h"
#include "engine/stored/fields.h"

namespace Rungs {

Ref<AdConfig> AdConfig::Load() {
    return Assets::Require<AdConfig>("AdConfig");
}

void AdConfig::OnChangeAdsConfig(std::string& banner, std::string& inter, std::string& reward,
                                 std::string& appOpen, std::string& key) const {
    // Copies, so the caller's strings do not follow a later change of the asset. What they held
    // before is overwritten.
    banner = android.banner;
    inter = android.inter;
    reward = android.reward;
    appOpen = android.appOpen;
    key = android.sdkKey;
}

// Both platforms share one member layout, so the platform in a name must agree with the member
// beside it.
void AdConfig::Fields(FieldList& fields) {
    fields("AdTimeDelay", adTimeDelay);
    fields("AdmobSDKKey_Android", android.sdkKey);
    fields("AdmobSDKKey_IOS", ios.sdkKey);
    fields("Android_Banner", android.banner);
    fields("Android_Inter", android.inter);
    fields("Android_Reward", android.reward);
    fields("Android_AppOpenAds", android.appOpen);
    fields("IOS_Banner", ios.banner);
    fields("IOS_Inter", ios.inter);
    fields("IOS_Reward", ios.reward);
    fields("IOS_AppOpenAds", ios.appOpen);
}

Ref<DirectAdUnits> DirectAdUnits::Load() {
    return Assets::Require<DirectAdUnits>("DirectAdUnits");
}

void DirectAdUnits::Fields(FieldList& fields) {
    fields("appOpen", appOpen);
    fields("banner", banner);
}

}  // namespace Rungs
