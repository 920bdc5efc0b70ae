/*
 * Shows the cycle of daily gifts and pays the one on offer. OnEnable derives the current gift from
 * the number of gifts taken so far and remembers it in dayCanTake, which OnClickReceive later pays
 * from. Taking a gift clears the daily flag and advances the count, both kept in PrefSaver.
 */
#include "quiz/menu/popups/popup_daily_gift.h"

#include "data/prefs/pref_saver.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "presentation/audio/audio_manager.h"
#include "quiz/content/game_resource.h"
#include "quiz/language/translate_table.h"
#include "quiz/menu/main_menu_manager.h"

namespace Rungs {
namespace {

const ItemSet& Gift(int index) {
    // Checked access: an index beyond the configured rewards throws instead of reading past the
    // end.
    return GameResource::Instance().ItemResources().dailyReward.at(index);
}

}  // namespace

void DailyRewardItem::Fields(FieldList& fields) {
    fields("dayText", dayText);
    fields("claimedObject", claimedObject);
    fields("focusObject", focusObject);
    fields("itemImage", itemImage);
    fields("itemAmount", itemAmount);
}

void DailyRewardItem::Show(int day, const ItemSet& gift, ReceiveState state) {
    dayText->SetText(Translated(TextIdEnum::daily_day) + std::to_string(day));
    itemAmount->SetText(MoneyText(gift.amount));
    claimedObject->SetActive(state == ReceiveState::Done);
    focusObject->SetActive(state == ReceiveState::Now);
}

void PopupDailyGift::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("dailyGiftItems", dailyGiftItems);
    fields("soundMoneyCount", soundMoneyCount);
    fields("buttonReceive", buttonReceive);
    fields("buttonReceiveX2", buttonReceiveX2);
}

void PopupDailyGift::OnEnable() {
    using enum ReceiveState;
    // The remainder makes the gifts go round: after 9 gifts, 9 % 7 = 2, so items 0 and 1 are done,
    // 2 is current and the rest are to come. After 7 it is 0 and a fresh round begins.
    dayCanTake = PrefSaver::instance.DayLoginCount() % ItemResource::kGiftDays;
    for (int i = 0; i < ItemResource::kGiftDays; ++i)
        dailyGiftItems[i]->Show(i + 1, Gift(i), i < dayCanTake ? Done : i == dayCanTake ? Now : Not);
    // Once today's gift is taken the count already points at the next one, so that item has the
    // focus while the button stays disabled.
    buttonReceive->SetInteractable(PrefSaver::instance.CanTakeDaily());
}

void PopupDailyGift::OnFirstFrame() {
    // Added here and not in OnEnable, which can run again and would add the listener a second
    // time.
    buttonReceive->onClick.AddListener({this, &PopupDailyGift::OnClickReceive});
}

void PopupDailyGift::OnClickReceive() {
    const PrefSaver& prefs = PrefSaver::instance;
    // The button can still be tapped while the popup closes.
    if (!prefs.CanTakeDaily()) return;
    Brask::AudioSystem::AudioManager::Play(soundMoneyCount);
    // Cleared before the payment, so a second tap stops at the check above.
    prefs.SetCanTakeDaily(false);
    prefs.SetDayLoginCount(prefs.DayLoginCount() + 1);
    // Uses the index saved by OnEnable, because the stored count has just moved on to the next
    // gift. The main menu must exist, as it makes the payment.
    UI::MainMenuManager::ins()->AddMoney(Gift(dayCanTake).amount);
    GetWindow().Close();
}

}  // namespace Rungs
