#pragma once

#include <string>

#include "base/math/vector.h"
#include "engine/tween/tween.h"

namespace Rungs {

class CanvasGroup;
class Graphic;
class Image;
class ScrollView;
class TextLabel;
class Transform;
class UiRect;

/// Each of these starts a tween from the target's value to `to`. An empty target throws
/// `NullReferenceError`.
namespace Tweens {

/// Any number. `target` is what `get` and `set` work on; they are not called once it is gone.
Tween Value(const Ref<const Referable>& target, std::function<float()> get, std::function<void(float)> set,
            float to, float seconds);
Tween Value(const Ref<const Referable>& target, float from, float to, float seconds,
            std::function<void(float)> set);

/// The same scale on all three axes.
Tween Scale(const Ref<Transform>& target, float to, float seconds);
Tween Scale(const Ref<Transform>& target, Vec3 to, float seconds);
Tween Position(const Ref<Transform>& target, Vec3 to, float seconds);
Tween LocalPosition(const Ref<Transform>& target, Vec3 to, float seconds);

enum class Turn {
    Shortest,
    /// Counts from the present angles, taken between -180 and 180, to the very numbers given: from 0,
    /// -359 is nearly a whole turn clockwise and 720 is two the other way.
    Beyond360,
};
/// The local angles, in degrees.
Tween Rotation(const Ref<Transform>& target, Vec3 to, float seconds, Turn turn = Turn::Shortest);

Tween AnchoredPosition(const Ref<UiRect>& target, Vec2 to, float seconds);
Tween AnchoredPositionY(const Ref<UiRect>& target, float to, float seconds);
Tween Alpha(const Ref<CanvasGroup>& target, float to, float seconds);
/// Of an image or a label.
Tween Alpha(const Ref<Graphic>& target, float to, float seconds);
Tween Fill(const Ref<Image>& target, float to, float seconds);
/// The normalized position.
Tween HorizontalScroll(const Ref<ScrollView>& target, float to, float seconds);
Tween VerticalScroll(const Ref<ScrollView>& target, float to, float seconds);

/// Types `text` into the label from its beginning, by graphemes, at an even pace unless given an ease.
Tween Text(const Ref<TextLabel>& target, std::string_view text, float seconds);

}  // namespace Tweens
}  // namespace Rungs
