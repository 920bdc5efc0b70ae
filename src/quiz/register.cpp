/*
 * Registers the quiz's own types by name, then lets the menu and play parts add theirs to the same
 * registry, so one call covers all three. `PopupOverlayAll` is added here, not with the play
 * popups.
 */
#include "quiz/register.h"

#include "engine/stored/type_registry.h"
#include "quiz/content/game_resource.h"
#include "quiz/content/json_import.h"
#include "quiz/flow/boot_game.h"
#include "quiz/language/language_update_text.h"
#include "quiz/language/translate_table.h"
#include "quiz/menu/register.h"
#include "quiz/play/register.h"
#include "quiz/popup/popup_overlay_all.h"

namespace Rungs {

void RegisterQuiz(TypeRegistry& types) {
    types.Add<GameResource>("GameResource");
    types.Add<ItemResource>("ItemResource");
    types.Add<QuestionsData>("QuestionsData");
    types.Add<JsonCheck>("JsonCheck");
    types.Add<BootGame>("BootGame");
    types.Add<LanguageTranslateTable>("LanguageTranslateTable");
    types.Add<LanguageUpdateText>("LanguageUpdateText");
    types.Add<UI::PopupOverlayAll>("PopupOverlayAll");
    RegisterMenu(types);
    RegisterPlay(types);
}

}  // namespace Rungs
