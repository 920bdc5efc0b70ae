/*
 * Moves a background in step with a scroll view. On creation it can first be enlarged to cover the
 * rectangle; after that, each scroll change maps the normalized position onto the distance by
 * which the background overhangs.
 */
#include "presentation/widgets/parallax/parallax_with_scroll_view.h"

#include <glm/common.hpp>

#include "engine/stored/fields.h"

namespace Rungs::Brask::UI {
namespace {

/// So that a background that had to be widened has some way to slide.
constexpr float kExtraWidth = 200;

}  // namespace

void ParallaxWithScrollView::OnCreate() {
    if (keepNotShorterParrent) KeepNotShorterParrent();
    scrollView->onValueChanged.AddListener({this, [this](Vec2) { OnScrollViewValueChanged(); }});
    objectParallax->SetPivot({0, 1});
}

void ParallaxWithScrollView::KeepNotShorterParrent() {
    const Vec2 own = RectOf(*this).Size();
    Vec2 size = objectParallax->SizeDelta();
    // A size of zero would leave no usable ratio.
    if (size.x <= 0 || size.y <= 0) return;
    const float ratio = size.x / size.y;
    // In a rectangle of 1000 by 600, a background of 800 by 400 becomes 1200 by 600. If the height
    // were still short, the next step would enlarge both sides again, so the width stays covered.
    if (size.x < own.x) size = {own.x + kExtraWidth, (own.x + kExtraWidth) / ratio};
    if (size.y < own.y) size = {own.y * ratio, own.y};
    objectParallax->SetSizeDelta(size);
}

void ParallaxWithScrollView::OnScrollViewValueChanged() {
    const Vec2 endPos = (objectParallax->Size() - RectOf(*this).Size()) * Vec2(-1, 1);
    const Vec2 position = scrollView->NormalizedPosition();
    // The vertical value is flipped so that 1 means no shift, and clamping stops the background at
    // its edges when the view scrolls past an end.
    const Vec2 targetPos = endPos * glm::clamp(Vec2(position.x, 1 - position.y), 0.0f, 1.0f);
    objectParallax->SetAnchoredPosition(targetPos);
}

void ParallaxWithScrollView::Fields(FieldList& fields) {
    fields("scrollView", scrollView);
    fields("objectParallax", objectParallax);
    fields("keepNotShorterParrent", keepNotShorterParrent);
}

}  // namespace Rungs::Brask::UI
