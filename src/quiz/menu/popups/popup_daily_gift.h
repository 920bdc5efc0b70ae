#pragma once

#include "presentation/audio/audio_asset.h"
#include "quiz/content/item_resource.h"
#include "quiz/popup/popup_base.h"

namespace Rungs {

class Button;
class Image;
class TextLabel;

/// Whether a gift has been taken, is today's, or is still to come.
enum class ReceiveState { Done, Now, Not };

/// One day of the daily gift.
class DailyRewardItem final : public Component {
public:
    /// `day` is counted from 1.
    void Show(int day, const ItemSet& gift, ReceiveState state);

    void Fields(FieldList& fields) override;

private:
    Ref<TextLabel> dayText;
    Ref<SceneObject> claimedObject, focusObject;
    Ref<Image> itemImage;
    Ref<TextLabel> itemAmount;
};

/// Seven gifts that go round, one for each day on which a gift is taken.
class PopupDailyGift final : public UI::PopupBase {
public:
    static Ref<PopupDailyGift> Get() { return OfWindow<PopupDailyGift>("popup daily gift"); }

    /// Pays today's gift through the main menu and closes. Does nothing once the gift is taken.
    void OnClickReceive();
    /// No doubled gift is on offer, so its button is hidden.
    void OnClickReceiveX2() {}

    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    std::array<Ref<DailyRewardItem>, ItemResource::kGiftDays> dailyGiftItems;
    Ref<Brask::AudioSystem::AudioAsset> soundMoneyCount;
    Ref<Button> buttonReceive, buttonReceiveX2;
    /// The gift on offer, counted from 0.
    int dayCanTake = 0;
};

}  // namespace Rungs
