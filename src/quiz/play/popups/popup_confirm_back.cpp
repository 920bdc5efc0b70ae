/*
 * Types out the sum the player would leave with and offers two ways on. Continuing just closes the
 * window, while taking the money closes it and ends the game through GamePlayManager. No coins are
 * paid here.
 */
#include "quiz/play/popups/popup_confirm_back.h"

#include "engine/stored/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "quiz/play/game_play_manager.h"
#include "quiz/play/popups/typed_message.h"

namespace Rungs::UI {

void PopupConfirmBack::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("buttonTakeMoney", buttonTakeMoney);
    fields("buttonContinue", buttonContinue);
    fields("textConfirm", textConfirm);
    fields("soundWonSafe", soundWonSafe);
}

void PopupConfirmBack::OnCreate() {
    buttonTakeMoney->onClick.AddListener({this, &PopupConfirmBack::OnTakeMoney});
    buttonContinue->onClick.AddListener({this, [this] { GetWindow().Close(); }});
    PopupBase::OnCreate();
}

void PopupConfirmBack::UpdateUI(int moneyCollect) {
    TypeMoneyMessage(textConfirm, TextIdEnum::confirm_answer, moneyCollect);
}

void PopupConfirmBack::OnTakeMoney() {
    AudioManager::Play(soundWonSafe);
    // The window is told to close before OnFinish brings up the result.
    GetWindow().Close();
    GamePlayManager::ins()->OnFinish();
}

}  // namespace Rungs::UI
