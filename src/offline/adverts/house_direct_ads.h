#pragma once

#include "services/sdk/direct_ad_sdk.h"

namespace Rungs {

/// Stands in for the direct network. Minimising and restoring the window are its changes of state.
class HouseDirectAds final : public DirectAdSdk, public Referable {
public:
    HouseDirectAds();

    void Initialize(const DirectAdSettings& settings, Callback<> onReady) override;
    void LoadAppOpenAd(const std::string& unitId, const AdRequest& request,
                       Callback<const AppOpenLoadResult&> onResult) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size) override;
    void RunInNextUpdate(Callback<> action) override;

private:
    void OnPause(bool paused);
};

}  // namespace Rungs
