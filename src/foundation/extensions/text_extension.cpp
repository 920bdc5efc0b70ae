#include "foundation/extensions/text_extension.h"

#include <cmath>

#include "base/text/format.h"
#include "engine/core/environment.h"
#include "engine/tween/tweens.h"

namespace Rungs::TextExtension {
namespace {

/// `shown` turns the tweened value into the number that is formatted.
template <class Shown>
Tween Count(TextLabel& label, std::string format, float from, float to, float duration, Shown shown) {
    const auto write = [&label, format = std::move(format), shown](float value) {
        label.SetText(Format(CurrentCulture(), format, shown(value)));
    };
    return Tweens::Value(&label, from, to, duration, write).SetEase(Ease::Linear);
}

}  // namespace

Tween DoTextNumber(TextLabel& label, int from, int to, float duration) {
    // A float cannot hold every whole number, so it is the share of the way that is tweened.
    return Count(label, "{0}", 0, 1, duration,
                 [=](float share) { return std::llround(std::lerp(from, to, share)); });
}

Tween DoTextNumber(TextLabel& label, float from, float to, float duration) {
    return Count(label, "{0}", from, to, duration, std::identity());
}

Tween DoTextNumber(TextLabel& label, std::string format, int from, int to, float duration) {
    const auto whole = [](float value) { return static_cast<std::int64_t>(value); };
    return Count(label, std::move(format), static_cast<float>(from), static_cast<float>(to), duration, whole)
        .SetRealTime();
}

Tween DoTextNumber(TextLabel& label, std::string format, float from, float to, float duration) {
    return Count(label, std::move(format), from, to, duration, std::identity()).SetRealTime();
}

}  // namespace Rungs::TextExtension
