#include "offline/adverts/house_banner.h"

#include "engine/essentials.h"
#include "engine/ui/layout/usable_area.h"
#include "engine/ui/ui_rect.h"
#include "offline/adverts/house_terms.h"

namespace Rungs {
namespace {

/// Each network has a banner of its own.
struct Strips {
    int active = 0;
};

}  // namespace

void BannerStrip::OnEnable() {
    ++Slot<Strips>().active;
    ReserveBottomStrip(RectOf(*this).SizeDelta().y);
}

void BannerStrip::OnDisable() {
    if (--Slot<Strips>().active == 0) ReserveBottomStrip(0);
}

void HouseBanner::Load(const AdRequest&) {
    if (filled && !strip && !IsDestroyed()) {
        strip = Instantiate(Assets::Require<Template>("Adverts/Banner"));
        strip->SetActive(shown);
    }
    HouseTerms::AnswerSoon({this, &HouseBanner::OnAnswer});
}

void HouseBanner::OnAnswer() {
    if (!filled) return onLoadFailed.Invoke();
    stage = Stage::Loaded;
    CountImpression();
    onLoaded.Invoke();
}

void HouseBanner::SetShown(bool value) {
    shown = value;
    if (strip) strip->SetActive(shown);
    CountImpression();
}

void HouseBanner::CountImpression() {
    if (!strip || !shown || stage != Stage::Loaded) return;
    stage = Stage::Paid;
    onPaid.Invoke(HouseTerms::Revenue());
}

void HouseBanner::Destroy() {
    EndLife();
    Rungs::Destroy(std::exchange(strip, {}));
}

}  // namespace Rungs
