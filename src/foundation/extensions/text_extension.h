#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/text_label.h"

// A label counts from one number to another at an even pace, in the current culture.
namespace Rungs::TextExtension {

/// On game time.
Tween DoTextNumber(TextLabel& label, int from, int to, float duration);
Tween DoTextNumber(TextLabel& label, float from, float to, float duration);

/// Through a composite format, and on real time.
Tween DoTextNumber(TextLabel& label, std::string format, int from, int to, float duration);
Tween DoTextNumber(TextLabel& label, std::string format, float from, float to, float duration);

}  // namespace Rungs::TextExtension
