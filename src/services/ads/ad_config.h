#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Rungs {

/// The mediation network's key and unit identifiers.
class AdConfig final : public DataAsset {
public:
    /// Throws `AssetError`.
    static Ref<AdConfig> Load();

    /// Has no say in the interval between adverts, which `AdMgr` fixes.
    int AdDelay() const { return adTimeDelay; }
    const std::string& AndroidBanner() const { return android.banner; }
    const std::string& AndroidInter() const { return android.inter; }
    const std::string& AndroidReward() const { return android.reward; }
    const std::string& AndroidAppOpenAds() const { return android.appOpen; }
    const std::string& IOSBanner() const { return ios.banner; }
    const std::string& IOSInter() const { return ios.inter; }
    const std::string& IOSReward() const { return ios.reward; }
    const std::string& IOSAppOpenAds() const { return ios.appOpen; }

    /// Hands out the values that the game uses, which are Android's.
    void OnChangeAdsConfig(std::string& banner, std::string& inter, std::string& reward, std::string& appOpen,
                           std::string& key) const;

    void Fields(FieldList& fields) override;

private:
    struct Units {
        std::string sdkKey, banner, inter, reward, appOpen;
    };

    int adTimeDelay = 0;
    Units android, ios;
};

/// The direct network's unit identifiers.
class DirectAdUnits final : public DataAsset {
public:
    /// Throws `AssetError`.
    static Ref<DirectAdUnits> Load();

    void Fields(FieldList& fields) override;

    std::string appOpen, banner;
};

}  // namespace Rungs
