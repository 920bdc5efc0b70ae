/*
 * Draws a house banner from a template and reports its loading and payment as events. `Load` puts
 * up the strip and asks for a delayed answer. `OnAnswer` and `SetShown` both try
 * `CountImpression`, because loading and showing can come in either order.
 */
#include "offline/adverts/house_banner.h"

#include "engine/essentials.h"
#include "engine/ui/layout/usable_area.h"
#include "engine/ui/ui_rect.h"
#include "offline/adverts/house_terms.h"

namespace Rungs {
namespace {

Ref<SceneObject> BannerTemplate() {
    return Assets::Require<Template>("Adverts/Banner")->Root();
}

}  // namespace

void HouseBanner::ReserveStrip() {
    const float height = BannerTemplate()->Find("Strip")->GetComponent<UiRect>()->SizeDelta().y;
    if (ReservedBottomStrip() != height) ReserveBottomStrip(height);
}

void HouseBanner::Load(const AdRequest&) {
    // A repeated `Load` keeps the strip that is already up.
    if (filled && !strip && !IsDestroyed()) {
        strip = Instantiate(BannerTemplate());
        SetShown(shown);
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
    if (!strip) return;
    strip->SetActive(shown);
    if (shown) ReserveStrip();
    CountImpression();
}

void HouseBanner::CountImpression() {
    if (!strip || !shown || stage != Stage::Loaded) return;
    // Set before the event, so that a listener that calls `Show` again does not cause a second
    // payment.
    stage = Stage::Paid;
    onPaid.Invoke(HouseTerms::Revenue());
}

void HouseBanner::Destroy() {
    EndLife();
    Rungs::Destroy(std::exchange(strip, {}));
}

}  // namespace Rungs
