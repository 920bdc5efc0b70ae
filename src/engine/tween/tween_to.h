#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace Rungs::Tweens {

/// Tweens a number or a vector that `get(target)` reads and `set(target, value)` writes; either may be a
/// member function. An empty target throws `NullReferenceError`.
template <class Target, class Get, class Set, class Value>
Tween To(const Ref<Target>& target, Get get, Set set, Value to, float seconds) {
    Target& object = *target;
    auto timeline = std::make_unique<ValueTimeline>(seconds, [=, &object]() -> ValueTimeline::Apply {
        const Value from = std::invoke(get, object);
        return [=, &object](float share) {
            std::invoke(set, object, share == 1 ? to : from + (to - from) * share);
        };
    });
    timeline->target = target;
    return Tween(std::move(timeline));
}

}  // namespace Rungs::Tweens
