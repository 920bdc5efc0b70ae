/*
 * Registers the play types, each under a string name, in the registry it is handed; `RegisterQuiz`
 * calls it after adding its own types. The popups live in the `UI` namespace but are registered
 * without that prefix. Each name is a separate string, so renaming a class leaves its registered
 * name as it was.
 */
#include "quiz/play/register.h"

#include "engine/stored/type_registry.h"
#include "quiz/play/button_answer.h"
#include "quiz/play/game_play_manager.h"
#include "quiz/play/popups/hint_popups.h"
#include "quiz/play/popups/popup_confirm_back.h"
#include "quiz/play/popups/popup_revive.h"
#include "quiz/play/popups/popup_reward.h"
#include "quiz/play/popups/popup_win.h"

namespace Rungs {

void RegisterPlay(TypeRegistry& types) {
    types.Add<GamePlayManager>("GamePlayManager");
    types.Add<ButtonAnswer>("ButtonAnswer");
    types.Add<HelpChart>("HelpChart");
    types.Add<HelpCallFriend>("HelpCallFriend");
    types.Add<QuestionRewardItem>("QuestionRewardItem");
    types.Add<UI::PopupHintChart>("PopupHintChart");
    types.Add<UI::PopupHintOvrane>("PopupHintOvrane");
    types.Add<UI::PopupConfirmBack>("PopupConfirmBack");
    types.Add<UI::PopupRevive>("PopupRevive");
    types.Add<UI::PopupWin>("PopupWin");
    types.Add<UI::PopupReward>("PopupReward");
}

}  // namespace Rungs
