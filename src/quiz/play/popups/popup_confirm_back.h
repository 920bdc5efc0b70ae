#pragma once

#include "quiz/play/game_sounds.h"
#include "quiz/popup/popup_base.h"

namespace Rungs {
class Button;
class TextLabel;
}  // namespace Rungs

namespace Rungs::UI {

/// Asks whether to take the money and stop.
class PopupConfirmBack final : public PopupBase {
public:
    void UpdateUI(int moneyCollect);

    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    void OnTakeMoney();

    Ref<Button> buttonTakeMoney, buttonContinue;
    Ref<TextLabel> textConfirm;
    Ref<AudioAsset> soundWonSafe;
};

}  // namespace Rungs::UI
