/*
 * Shows one answer card from its entrance through choice and verdict to its removal. A tap is only
 * marked and handed to GamePlayManager, which later calls UpdateResult with the verdict. Entrance
 * and removal share one tween handle, so starting either stops the other.
 */
#include "quiz/play/button_answer.h"

#include "base/text/culture.h"
#include "base/text/utf8.h"
#include "engine/core/environment.h"
#include "engine/essentials.h"
#include "engine/tween/preset_tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "quiz/play/game_play_manager.h"

namespace Rungs {
namespace {

constexpr float kRemovalSeconds = 0.15f;

}  // namespace

void ButtonAnswer::Fields(FieldList& fields) {
    fields("currentId", currentId);
    fields("bgChoosed", bgChoosed);
    fields("bgTrue", bgTrue);
    fields("bgFalse", bgFalse);
    fields("textAnswer", textAnswer);
    fields("currentButton", currentButton);
    fields("scaleOnStartShow", scaleOnStartShow);
}

void ButtonAnswer::OnCreate() {
    currentButton->onClick.AddListener({this, &ButtonAnswer::OnClick});
    animQuestionTrue = bgTrue->GetComponent<PresetTween>();
    animQuestionFalse = bgFalse->GetComponent<PresetTween>();
}

void ButtonAnswer::OnClick() {
    // Checked before the mark is set, so that a tap at the wrong moment neither marks the card nor
    // starts another reveal.
    if (!GamePlayManager::ins()->AcceptsInput()) return;
    bgChoosed->SetActive(true);
    GamePlayManager::ins()->OnStartShowResult(currentId);
}

void ButtonAnswer::UpdateUI(std::string_view content, float timeScale) {
    Object().SetActive(true);
    // A removal still under way would go on shrinking the card and then deactivate it.
    motion.Kill();
    HideMarks();
    textAnswer->SetText(UppercaseFirst(content));
    if (timeScale == 1) return;

    Transform& label = textAnswer->GetTransform();
    label.SetLocalScale(scaleOnStartShow);
    textAnswer->SetColor(textAnswer->GetColor().WithAlpha(0));
    // The card grows from nothing first; then the label shrinks to its normal size while it fades
    // in. Each stage lasts `timeScale`, so 0.25 takes half a second in all.
    GetTransform().SetLocalScale(Vec3(0));
    motion = Sequence()
                 .Append(Tweens::Scale(&GetTransform(), 1, timeScale))
                 .Append(Tweens::Scale(&label, 1, timeScale))
                 .Join(Tweens::Alpha(textAnswer, 1, timeScale));
}

void ButtonAnswer::HideUI() {
    textAnswer->SetText("");
    HideMarks();
}

void ButtonAnswer::HideMarks() {
    animQuestionTrue->Kill();
    animQuestionFalse->Kill();
    for (const auto& mark : {bgChoosed, bgTrue, bgFalse}) mark->SetActive(false);
}

// Also serves a card that was not chosen, when the correct answer is pointed out after a mistake.
void ButtonAnswer::UpdateResult(bool result) {
    bgChoosed->SetActive(false);
    bgTrue->SetActive(result);
    bgFalse->SetActive(!result);
    (result ? animQuestionTrue : animQuestionFalse)->Restart();
}

void ButtonAnswer::Remove() {
    motion.Kill();
    // The card is deactivated only once it has shrunk, or the animation would not be seen.
    const auto hide = [this] { Object().SetActive(false); };
    motion = Tweens::Scale(&GetTransform(), 0, kRemovalSeconds).OnComplete({this, hide});
}

std::string ButtonAnswer::UppercaseFirst(std::string_view text) {
    // The first character may take several bytes: in "élan" it can take two, and the rest is
    // copied from byte 2 on.
    const std::string_view first = Utf8::FirstCharacter(text);
    return CurrentCulture().ToUpper(first).append(text.substr(first.size()));
}

}  // namespace Rungs
