/*
 * Plays the mediation network with house cards and one banner. A delayed answer to `Load` marks
 * the format as loaded, and `Show` clears the mark, so another showing needs another `Load`.
 */
#include "offline/adverts/house_mediation.h"

#include "offline/adverts/house_card.h"
#include "offline/adverts/house_terms.h"

namespace Rungs {

// Captures the list by reference, so `event` must outlive the delayed call and cannot be a
// temporary.
Callback<> HouseMediation::Raising(const CallbackList<>& event) {
    return {this, [&event] { event.Invoke(); }};
}

void HouseMediation::Initialize() {
    HouseTerms::AnswerSoon(Raising(onInitialized));
}

void HouseMediation::Load(AdFormat format, const std::string& unitId) {
    if (!HouseTerms::Fills(format, unitId))
        return HouseTerms::AnswerSoon(Raising(Events(format).onLoadFailed));
    const auto fill = [this, format] {
        loaded.insert(format);
        Events(format).onLoaded.Invoke();
    };
    HouseTerms::AnswerSoon({this, fill});
}

void HouseMediation::Show(AdFormat format, const std::string&) {
    AdEvents& event = Events(format);
    const Callback<> onRewarded = format == AdFormat::Rewarded ? Raising(event.onRewardReceived) : nullptr;
    // `erase` gives 0 for a format that is not loaded, and no card is tried. If another card is
    // up, the loaded advert is used up even so.
    if (!loaded.erase(format) || !HouseCard::Show(Raising(event.onHidden), onRewarded))
        return event.onDisplayFailed.Invoke();
    event.onDisplayed.Invoke();
    event.onRevenuePaid.Invoke(0);
}

void HouseMediation::CreateBanner(const std::string& unitId) {
    banner = std::make_unique<HouseBanner>(HouseTerms::Fills(AdFormat::Banner, unitId));
    banner->onPaid.Add([this](const AdValue&) { Events(AdFormat::Banner).onRevenuePaid.Invoke(0); });
    // Hidden before it loads, so that no impression counts until `ShowBanner`.
    banner->Hide();
    banner->Load({});
}

}  // namespace Rungs
