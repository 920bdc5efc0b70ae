/*
 * Enters the menu's components and popups in the type registry, each under a text name.
 */
#include "quiz/menu/register.h"

#include "engine/stored/type_registry.h"
#include "quiz/menu/main_menu_manager.h"
#include "quiz/menu/popups/popup_daily_challenge.h"
#include "quiz/menu/popups/popup_daily_gift.h"
#include "quiz/menu/popups/popup_history.h"
#include "quiz/menu/popups/popup_language.h"
#include "quiz/menu/popups/popup_leader_board.h"
#include "quiz/menu/popups/popup_setting.h"
#include "quiz/menu/popups/popup_statistic.h"

namespace Rungs {

// The names leave out the namespace: UI::PopupSetting becomes "PopupSetting", just as the types
// outside UI do. A name must therefore be unique across both namespaces, and a new menu type needs
// a line here to be registered with the others.
void RegisterMenu(TypeRegistry& types) {
    types.Add<DailyRewardItem>("DailyRewardItem");
    types.Add<Dayitem>("Dayitem");
    types.Add<LanguageItem>("LanguageItem");
    types.Add<QuestionHistoryItem>("QuestionHistoryItem");
    types.Add<PopupDailyGift>("PopupDailyGift");
    types.Add<PopupLanguage>("PopupLanguage");
    types.Add<UI::MainMenuManager>("MainMenuManager");
    types.Add<UI::PopupDailyChallenge>("PopupDailyChallenge");
    types.Add<UI::PopupHistory>("PopupHistory");
    types.Add<UI::PopupLeaderBoard>("PopupLeaderBoard");
    types.Add<UI::PopupSetting>("PopupSetting");
    types.Add<UI::PopupStatistic>("PopupStatistic");
}

}  // namespace Rungs
