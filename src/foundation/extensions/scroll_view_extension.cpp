/*
 * Works out the scroll position that brings a place to a chosen spot of the viewport, then jumps
 * or tweens there. A place given as a transform is first carried up the parent chain into the
 * content's local space, and NormalizedPos turns the point into a position on one axis. The
 * Calculate functions choose that axis, and the scrolling functions build on them. Of these, the
 * tweened ones pass the result through Limited, while the immediate ones hand it on as it is.
 */
#include "foundation/extensions/scroll_view_extension.h"

#include "base/core/error.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/layout.h"

namespace Rungs::ScrollViewExtension {
namespace {

// Climbs from `space` to the content and converts the point into the parent's space at each level.
// If `space` is the content itself, the point comes back unchanged; running past the root means
// that the content is not an ancestor, and `failure` becomes the error's text.
Vec3 ToContentSpace(const Transform& content, const Transform* space, Vec3 point, const char* failure) {
    for (; space != &content; space = space->Parent()) {
        if (!space) throw ArgumentError(failure);
        point = space->LocalToParent() * Vec4(point, 1);
    }
    return point;
}

float NormalizedPos(const ScrollView& scrollView, const Place& place, int axis, float anchor) {
    // Has to come before the sizes and positions are read, so that they are those of an updated
    // layout.
    UpdateLayout();
    const UiRect& content = *scrollView.Content();
    const Vec3 point = std::holds_alternative<Vec3>(place)
                           ? std::get<Vec3>(place)
                           : Transform_TargetInAnySpaceInsideContent_To_LocalPointInContentSpace(
                                 content, std::get<1>(place));
    const float view = scrollView.Viewport()->Size()[axis], size = content.Size()[axis];
    const float scale = content.LocalScale()[axis];
    // Leaves a divisor above 0 for the line below.
    if (size * scale <= view) return 0;
    // Adding the pivot's share of the size measures the point from the content's lower left
    // instead of from its pivot. With a size of 1000, a scale of 1, a view of 200, a pivot of 0.5
    // and an anchor of 0.5, the point 0 gives (500 - 100) / 800 = 0.5, and the point -500 gives
    // -0.125, which lies out of range.
    return (scale * (point[axis] + content.Pivot()[axis] * size) - anchor * view) / (scale * size - view);
}

float Limited(float position, bool scrollOutRange) {
    return scrollOutRange ? position : std::clamp(position, 0.0f, 1.0f);
}

}  // namespace

float CalculateVerticalNormalizedPos(const ScrollView& scrollView, const Place& place,
                                     float anchorWithViewPort) {
    return NormalizedPos(scrollView, place, 1, anchorWithViewPort);
}

float CalculateHorizontalNormalizedPos(const ScrollView& scrollView, const Place& place,
                                       float anchorWithViewPort) {
    return NormalizedPos(scrollView, place, 0, anchorWithViewPort);
}

void ScrollVerticalTo(ScrollView& scrollView, const Place& place, float anchorWithViewPort) {
    scrollView.SetVerticalNormalizedPosition(
        CalculateVerticalNormalizedPos(scrollView, place, anchorWithViewPort));
}

void ScrollHorizontalTo(ScrollView& scrollView, const Place& place, float anchorWithViewPort) {
    scrollView.SetHorizontalNormalizedPosition(
        CalculateHorizontalNormalizedPos(scrollView, place, anchorWithViewPort));
}

Tween DoScrollVerticalTo(ScrollView& scrollView, const Place& place, float anchorWithViewPort, float duration,
                         bool scrollOutRange) {
    // Worked out once, when the tween is made; a place that moves later is not followed.
    const float position = CalculateVerticalNormalizedPos(scrollView, place, anchorWithViewPort);
    return Tweens::VerticalScroll(&scrollView, Limited(position, scrollOutRange), duration);
}

Tween DoScrollVerticalTo(ScrollView& scrollView, const Place& place, float duration, bool scrollOutRange) {
    return DoScrollVerticalTo(scrollView, place, kViewportCenter, duration, scrollOutRange);
}

Tween DoScrollHorizontalTo(ScrollView& scrollView, const Place& place, float anchorWithViewPort,
                           float duration, bool scrollOutRange) {
    const float position = CalculateHorizontalNormalizedPos(scrollView, place, anchorWithViewPort);
    return Tweens::HorizontalScroll(&scrollView, Limited(position, scrollOutRange), duration);
}

Tween DoScrollHorizontalTo(ScrollView& scrollView, const Place& place, float duration, bool scrollOutRange) {
    return DoScrollHorizontalTo(scrollView, place, kViewportCenter, duration, scrollOutRange);
}

Vec3 Transform_TargetInAnySpaceInsideContent_To_LocalPointInContentSpace(const Transform& content,
                                                                         const Transform& target) {
    // A local position is expressed in the parent's space, so the climb starts at the parent. The
    // content itself is therefore no valid target: the climb starts above it and ends in the
    // error.
    return ToContentSpace(content, target.Parent(), target.LocalPosition(), "Target is not inside content");
}

Vec3 Transform_LocalPointInAnySpaceInsideContent_To_LocalPointInContentSpace(const Transform& content,
                                                                             const Transform& spaceOfLocalPos,
                                                                             Vec3 localPos) {
    return ToContentSpace(content, &spaceOfLocalPos, localPos, "ParentOfLocalPos is not inside content");
}

}  // namespace Rungs::ScrollViewExtension
