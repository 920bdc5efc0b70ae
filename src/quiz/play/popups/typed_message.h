#pragma once

#include "engine/tween/tween.h"
#include "quiz/language/text_id.h"

namespace Rungs {

class TextLabel;

/// Empties the label and types a translated text into it, with `argument` in the place of its "{0}".
/// Whatever was being typed there is given up.
Tween TypeMessage(const Ref<TextLabel>& label, TextIdEnum id, const std::string& argument, float seconds);

/// The same in one second, for an amount of money on a line of its own.
Tween TypeMoneyMessage(const Ref<TextLabel>& label, TextIdEnum id, int amount);

}  // namespace Rungs
