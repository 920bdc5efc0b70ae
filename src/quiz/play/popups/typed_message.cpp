/*
 * Starts a typing tween on a label; the money form wraps its amount in green and hands it on.
 */
#include "quiz/play/popups/typed_message.h"

#include "base/text/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "quiz/content/game_resource.h"
#include "quiz/language/translate_table.h"

namespace Rungs {

Tween TypeMessage(const Ref<TextLabel>& label, TextIdEnum id, const std::string& argument, float seconds) {
    // An earlier tween left running would keep writing over the new text.
    Tweens::KillAll(label);
    label->SetText("");
    return Tweens::Text(label, FormatInvariant(Translated(id), argument), seconds);
}

Tween TypeMoneyMessage(const Ref<TextLabel>& label, TextIdEnum id, int amount) {
    return TypeMessage(label, id, "\n<color=green>" + MoneyText(amount) + "</color>\n", 1);
}

}  // namespace Rungs
