#pragma once

#include <memory>
#include <set>

#include "offline/adverts/house_banner.h"
#include "services/sdk/mediation_sdk.h"

namespace Rungs {

/// Stands in for the mediation network. An advert that is asked for while a card is up fails to display.
/// The banner's look is fixed.
class HouseMediation final : public MediationSdk, public Referable {
public:
    void Initialize() override;

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string&) const override { return loaded.contains(format); }
    void Show(AdFormat format, const std::string& unitId) override;

    void CreateBanner(const std::string& unitId) override;
    void ShowBanner(const std::string&) override { banner->Show(); }
    void HideBanner(const std::string&) override { banner->Hide(); }

private:
    Callback<> Raising(const CallbackList<>& event);

    std::set<AdFormat> loaded;
    std::unique_ptr<BannerView> banner = std::make_unique<BannerView>();
};

}  // namespace Rungs
