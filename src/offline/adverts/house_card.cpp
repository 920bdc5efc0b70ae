/*
 * Puts up an advert card over a stopped game. `Show` instantiates the template and, for a rewarded
 * advert, starts the countdown. `OnCreate` takes the slot that `IsUp` reads and stops time and
 * sound, and `OnDestroy` sets both going again.
 */
#include "offline/adverts/house_card.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/essentials.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"

namespace Rungs {
namespace {

constexpr float kRewardSeconds = 5;
/// Time spent minimised arrives as one long frame, and is not time spent watching.
constexpr float kLongestFrame = 1.0f / 3;

struct Shown {
    Ref<HouseCard> card;
};

}  // namespace

bool HouseCard::IsUp() {
    return static_cast<bool>(Slot<Shown>().card);
}

bool HouseCard::Show(Callback<> onClosed, Callback<> onRewarded) {
    if (IsUp()) return false;
    HouseCard& card = *Instantiate(Assets::Require<Template>("Adverts/Card"))->GetComponent<HouseCard>();
    card.onClosed = std::move(onClosed);
    if (onRewarded) card.StartRoutine(card.CountDown(std::move(onRewarded)));
    return true;
}

void HouseCard::OnCreate() {
    Slot<Shown>().card = this;
    // Read before it is zeroed, so that a game running at half speed goes back to 0.5 and not to
    // 1.
    scaleBefore = Time::Scale();
    Time::SetScale(0);
    Audio::SetPaused(true);
    buttonClose->onClick.AddListener({this, &HouseCard::Close});
}

void HouseCard::OnDestroy() {
    Time::SetScale(scaleBefore);
    Audio::SetPaused(false);
}

Routine HouseCard::CountDown(Callback<> onRewarded) {
    countdown->SetActive(true);
    // Real time is needed because the card itself has set the time scale to 0. With the cap, a gap
    // of a minute takes a third of a second off the countdown.
    for (float left = kRewardSeconds; left > 0; left -= std::min(Time::RealDelta(), kLongestFrame)) {
        // Rounded up, so the label starts at 5 and still reads 1 with 0.2 seconds left.
        textSeconds->SetText(std::to_string(std::lround(std::ceil(left))));
        imageRing->SetFillAmount(left / kRewardSeconds);
        co_await NextFrame();
    }
    countdown->SetActive(false);
    markRewarded->SetActive(true);
    onRewarded();
}

void HouseCard::Close() {
    DestroyImmediate(&Object());
    onClosed();
}

void HouseCard::Fields(FieldList& fields) {
    fields("buttonClose", buttonClose);
    fields("countdown", countdown);
    fields("markRewarded", markRewarded);
    fields("imageRing", imageRing);
    fields("textSeconds", textSeconds);
}

}  // namespace Rungs
