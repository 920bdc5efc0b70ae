/*
 * Builds the tweens of plain numbers and of transforms by handing `To` a way to read the value and
 * a way to write it. The reading happens at the tween's first step, not when these functions are
 * called.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/tween/tween_to.h"

namespace Rungs::Tweens {
namespace {

/// Each angle between -180 and 180.
Vec3 Signed(Vec3 degrees) {
    // The remainder goes to the nearest whole turn, so 350 becomes -10 and 270 becomes -90.
    return {std::remainder(degrees.x, 360.0f), std::remainder(degrees.y, 360.0f),
            std::remainder(degrees.z, 360.0f)};
}

}  // namespace

Tween Value(const Ref<const Referable>& target, std::function<float()> get, std::function<void(float)> set,
            float to, float seconds) {
    // The functions ignore the object they are passed; the target only decides how long the tween
    // lives.
    return To(
        target, [get = std::move(get)](auto&) { return get(); },
        [set = std::move(set)](auto&, float value) { set(value); }, to, seconds);
}

Tween Value(const Ref<const Referable>& target, float from, float to, float seconds,
            std::function<void(float)> set) {
    return Value(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Scale(const Ref<Transform>& target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Scale(const Ref<Transform>& target, Vec3 to, float seconds) {
    return To(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Position(const Ref<Transform>& target, Vec3 to, float seconds) {
    return To(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween LocalPosition(const Ref<Transform>& target, Vec3 to, float seconds) {
    return To(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Rotation(const Ref<Transform>& target, Vec3 to, float seconds, Turn turn) {
    const auto from = [to, turn](const Transform& transform) {
        const Vec3 angles = transform.LocalEulerAngles();
        // For the shortest way the start is shifted by whole turns, axis by axis, to within half a
        // turn of the goal. From 350 to 10 the difference of 340 becomes -20, so the tween runs
        // from -10 to 10.
        return turn == Turn::Shortest ? to + Signed(angles - to) : Signed(angles);
    };
    return To(target, from, &Transform::SetLocalEulerAngles, to, seconds);
}

}  // namespace Rungs::Tweens
