/*
 * Answers the direct network's calls with house adverts: app-open ones on a `HouseCard`, banners
 * as a `HouseBanner`. `HouseTerms::Fills` settles at the time of the request whether there is an
 * advert, and the result of loading follows later through `AnswerSoon`. Pauses of the application
 * are passed on as changes of app state.
 */
#include "offline/adverts/house_direct_ads.h"

#include "offline/adverts/house_banner.h"
#include "offline/adverts/house_card.h"
#include "offline/adverts/house_terms.h"
#include "rx/runner/nork_rx.h"
#include "rx/stream/subscribe_extension.h"
#include "services/ads/ad_config.h"

namespace Rungs {
namespace {

// Good for one showing. It has to be owned by a `shared_ptr`, or `shared_from_this` in `Show`
// would throw.
class HouseAppOpenAd final : public AppOpenAd, public std::enable_shared_from_this<HouseAppOpenAd> {
public:
    bool CanShow() const override { return !spent && !HouseCard::IsUp(); }
    void Destroy() override { spent = true; }

    void Show() override {
        if (!CanShow()) return onFailedToShow.Invoke();
        spent = true;
        // The callback shares ownership, so the advert lives until the card is closed even if the
        // caller lets go of it sooner.
        HouseCard::Show([self = shared_from_this()] { self->onClosed.Invoke(); });
        onOpened.Invoke();
        onImpression.Invoke();
        onPaid.Invoke(HouseTerms::Revenue());
    }

private:
    bool spent = false;
};

}  // namespace

HouseDirectAds::HouseDirectAds() {
    SubscribeExtension::Subscribe(NorkRx::onAppPause(), Callback<bool>(this, &HouseDirectAds::OnPause));
}

void HouseDirectAds::OnPause(bool paused) {
    onAppStateChanged.Invoke(paused ? AppState::Background : AppState::Foreground);
}

void HouseDirectAds::Initialize(const DirectAdSettings&, Callback<> onReady) {
    // The first request comes only seconds later, when the player is already using a screen.
    if (HouseTerms::Fills(AdFormat::Banner, DirectAdUnits::Load()->banner)) HouseBanner::ReserveStrip();
    HouseTerms::AnswerSoon(std::move(onReady));
}

void HouseDirectAds::LoadAppOpenAd(const std::string& unitId, const AdRequest&,
                                   Callback<const AppOpenLoadResult&> onResult) {
    AppOpenLoadResult result;
    if (HouseTerms::Fills(AdFormat::AppOpen, unitId)) {
        result.ad = std::make_shared<HouseAppOpenAd>();
    } else {
        result.error = "No fill";
    }
    // Captured by value, since the answer comes after this method has returned and its locals are
    // gone.
    HouseTerms::AnswerSoon([onResult, result] { onResult(result); });
}

std::unique_ptr<BannerView> HouseDirectAds::CreateBanner(const std::string& unitId, BannerSize) {
    // An unfilled banner is created all the same and reports its failure after `Load`, so the
    // caller gets an object either way.
    return std::make_unique<HouseBanner>(HouseTerms::Fills(AdFormat::Banner, unitId));
}

void HouseDirectAds::RunInNextUpdate(Callback<> action) {
    SubscribeExtension::SubscribeOnce(NorkRx::onUpdate(), std::move(action));
}

}  // namespace Rungs
