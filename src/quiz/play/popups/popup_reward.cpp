/*
 * Draws the prize ladder from the saved current question. When the window starts to open, each
 * rung is reset and marked as won, current or still ahead; once it is open, a ripple runs over the
 * rungs reached. The two steps share the items' scale, so the reset has to come first.
 */
#include "quiz/play/popups/popup_reward.h"

#include "data/prefs/pref_saver.h"
#include "engine/tween/preset_tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "quiz/content/game_resource.h"

namespace Rungs {
namespace {

constexpr float kCheckEntranceSeconds = 0.25f;
constexpr float kRippleScale = 1.1f;
constexpr float kRippleSecondsPerRung = 0.1f;

void ResetScale(Transform& transform, float scale) {
    // A tween still running from an earlier opening would overwrite the scale set below.
    Tweens::KillAll(&transform);
    transform.SetLocalScale(Vec3(scale));
}

}  // namespace

void QuestionRewardItem::Fields(FieldList& fields) {
    fields("idQuestion", idQuestion);
    fields("currentQuesText", currentQuesText);
    fields("currentQuesRewardText", currentQuesRewardText);
    fields("checkImage", checkImage);
    fields("animCheckQuestion", animCheckQuestion);
    fields("wonPlate", wonPlate);
    fields("currentPlate", currentPlate);
}

void QuestionRewardItem::OnCreate() {
    // Shown from 1, so id 0 reads "1", while the money below is looked up by the id as it is.
    currentQuesText->SetText(std::to_string(idQuestion + 1));
    currentQuesRewardText->SetText(GameResource::Instance().GetCurrentMoney(idQuestion));
}

void QuestionRewardItem::OnCheckQuestion(bool won, bool current) {
    // Current is tested first because the current rung arrives with won set too. With no override,
    // the object's own picture shows.
    GetComponent<Image>()->SetOverrideSprite(current ? currentPlate : won ? wonPlate : nullptr);
    checkImage->Object().SetActive(won || current);
    // The current rung's check starts at nothing and grows to full size below; the others stand at
    // full size at once.
    ResetScale(checkImage->GetTransform(), current ? 0 : 1);
    if (current) {
        Tweens::Scale(&checkImage->GetTransform(), 1, kCheckEntranceSeconds);
        animCheckQuestion->Play();
    } else {
        animCheckQuestion->Pause();
        checkImage->SetColor({});
    }
}

namespace UI {

void PopupReward::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("listItem", listItem);
}

void PopupReward::OnWindowOpen(WindowEventData&) {
    const int rung = PrefSaver::instance.CurrentQuestion();
    for (int i = 0; i < std::ssize(listItem); ++i) {
        ResetScale(listItem[i]->GetTransform(), 1);
        // On rung 4, items 0 to 3 are won, 4 is both won and current, and those from 5 on are
        // neither.
        listItem[i]->OnCheckQuestion(i <= rung, i == rung);
    }
}

void PopupReward::OnWindowOpened(WindowEventData&) {
    actionOpen();
    const int rung = PrefSaver::instance.CurrentQuestion();
    // The second test keeps the index inside the list if the saved rung lies beyond the last item.
    for (int i = 0; i <= rung && i < std::ssize(listItem); ++i) {
        // The tweens start together but last longer further up: 0.1 seconds each way for item 0,
        // 0.5 for item 4. The rungs therefore return one after another, which reads as a wave
        // going upwards.
        Tweens::Scale(&listItem[i]->GetTransform(), kRippleScale,
                      kRippleSecondsPerRung * static_cast<float>(i + 1))
            .SetLoops(2, LoopMode::ThereAndBack);
    }
}

}  // namespace UI
}  // namespace Rungs
