#pragma once

#include <functional>
#include <variant>

#include "engine/tween/tween.h"
#include "engine/ui/controls/scroll_view.h"

// `anchorWithViewPort` is where the place is to end up, as a fraction of the viewport from its lower left.
namespace Rungs::ScrollViewExtension {

inline constexpr float kViewportCenter = 0.5f;

/// A point in the content's local space, or a transform anywhere inside the content.
using Place = std::variant<Vec3, std::reference_wrapper<const Transform>>;

/// Not clamped; 0 when the content fits the viewport.
float CalculateVerticalNormalizedPos(const ScrollView& scrollView, const Place& place,
                                     float anchorWithViewPort = kViewportCenter);
float CalculateHorizontalNormalizedPos(const ScrollView& scrollView, const Place& place,
                                       float anchorWithViewPort = kViewportCenter);

void ScrollVerticalTo(ScrollView& scrollView, const Place& place, float anchorWithViewPort = kViewportCenter);
void ScrollHorizontalTo(ScrollView& scrollView, const Place& place,
                        float anchorWithViewPort = kViewportCenter);

/// These stop at the content's ends unless `scrollOutRange` is set.
Tween DoScrollVerticalTo(ScrollView& scrollView, const Place& place, float anchorWithViewPort, float duration,
                         bool scrollOutRange);
Tween DoScrollVerticalTo(ScrollView& scrollView, const Place& place, float duration, bool scrollOutRange);
Tween DoScrollHorizontalTo(ScrollView& scrollView, const Place& place, float anchorWithViewPort,
                           float duration, bool scrollOutRange);
Tween DoScrollHorizontalTo(ScrollView& scrollView, const Place& place, float duration, bool scrollOutRange);

/// These throw `ArgumentError` for a transform that is not inside the content, as does a `Place`.
Vec3 Transform_TargetInAnySpaceInsideContent_To_LocalPointInContentSpace(const Transform& content,
                                                                         const Transform& target);
Vec3 Transform_LocalPointInAnySpaceInsideContent_To_LocalPointInContentSpace(const Transform& content,
                                                                             const Transform& spaceOfLocalPos,
                                                                             Vec3 localPos);

}  // namespace Rungs::ScrollViewExtension
