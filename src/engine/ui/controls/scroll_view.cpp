/*
 * Turns drags, wheel turns and set positions into an anchored position for the content, within the
 * bounds that `Range` works out. `OnDrag` only places the content; `OnLateFrame` measures the
 * speed of that movement, and once the drag has ended `Coast` spends it by slowing down or
 * springing back. The scrollbar and `onValueChanged` are served in `OnLateFrame` alone, by
 * comparison with the last position and range, so several moves within a frame are reported once.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>
#include <glm/common.hpp>

#include "base/math/smoothing.h"
#include "engine/core/time.h"
#include "engine/stored/fields.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/screen_points.h"

namespace Rungs {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kSlowestSpeed = 8;
constexpr float kSpringSeconds = 0.1f;
/// How many seconds of a drag its speed is averaged over.
constexpr float kSpeedMemory = 0.05f;
constexpr float kUnitsPerNotch = 140;
constexpr float kNegligible = 0.01f;
constexpr float kAtRest = 0.25f;
constexpr float kShortestScrollbar = 0.08f;

/// How far the content follows a pull past its end: half at first, and never the whole viewport.
float Resisted(float pull, float viewSize) {
    // With a viewport of 100, a pull of 10 moves the content 4.8 and a pull of 100 moves it 33.
    // The sign of the pull is kept.
    return viewSize > 0 ? pull / (2 + std::abs(pull) / viewSize) : 0;
}

}  // namespace

Ref<UiRect> ScrollView::Viewport() const {
    return content && content->Parent() ? &RectOf(*content->Parent()) : &RectOf(*this);
}

Rect ScrollView::Range() const {
    const Rect view = content->ParentRect();
    // Content counts as at least as large as the viewport, so the range shrinks to a single point,
    // never below zero, when it fits.
    const Vec2 size = glm::max(content->RectWithin(view).Size() * Vec2(content->LocalScale()), view.Size());
    const Vec2 anchor = glm::mix(content->AnchorMin(), content->AnchorMax(), content->Pivot()) * view.Size();
    // The anchored position at which the left and bottom edges meet the viewport's. For content
    // 300 high in a viewport of 100, with anchors and pivot at the top, this is 300 - 100 = 200,
    // and the range runs from 0 (top shown) to 200 (bottom shown).
    const Vec2 lowerEdgesAligned = size * content->Pivot() - anchor;
    return Rect::FromCorners(lowerEdgesAligned - (size - view.Size()), lowerEdgesAligned);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized(0, 1);
    if (!content) return normalized;
    // Sizes must be settled before `Range` reads them.
    UpdateLayout();
    const Rect range = Range();
    for (const int axis : {0, 1}) {
        if (range.Size()[axis] > kNegligible)
            normalized[axis] = (range.Max() - content->AnchoredPosition())[axis] / range.Size()[axis];
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const int axis : {0, 1}) SetNormalizedAlong(axis, position[axis]);
}

void ScrollView::SetNormalizedAlong(int axis, float normalized) {
    if (!content) return;
    UpdateLayout();
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition();
    const float wanted = range.Max()[axis] - normalized * range.Size()[axis];
    // Written as a negation so that a NaN is turned away too. A position that is already reached
    // returns here and leaves the velocity alone.
    if (!(std::abs(wanted - position[axis]) > kNegligible)) return;
    position[axis] = wanted;
    velocity[axis] = 0;
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEnable() {
    ++RectOf(*this).roles.pointerAreas;
}

void ScrollView::OnDisable() {
    --RectOf(*this).roles.pointerAreas;
    drag.reset();
    StopMovement();
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    UpdateLayout();
    const Rect range = Range();
    // Without elapsed time there is no speed to measure and nothing to move, but a changed
    // position is still reported below.
    if (const float seconds = Time::RealDelta(); seconds > 0 && drag) {
        const Vec2 now = (content->AnchoredPosition() - lastPosition) / seconds;
        // The old speed's weight fades with elapsed time, not with frames: about 72% is kept after
        // 1/60 s, 37% after 0.05 s. A finger that rests before it lifts therefore leaves hardly
        // any speed.
        velocity = glm::mix(now, velocity, std::exp(-seconds / kSpeedMemory));
    } else if (seconds > 0) {
        for (const int axis : {0, 1}) {
            if (DragsAlong(axis)) Coast(axis, range, seconds);
        }
    }

    const Vec2 position = content->AnchoredPosition();
    // `lastRange` is empty at first, so the first pass gets through even if the content is at
    // zero.
    if (position == lastPosition && range == lastRange) return;
    // Stored before the listeners run, so a move that one of them makes is noticed in the next
    // frame.
    lastPosition = position;
    lastRange = range;
    ShowScrollbar(range);
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Coast(int axis, const Rect& range, float seconds) {
    Vec2 position = content->AnchoredPosition();
    float& place = position[axis];
    float& speed = velocity[axis];
    const auto nearestRest = [&] { return std::max(range.Min()[axis], std::min(place, range.Max()[axis])); };

    // Past an end the spring takes over, whether or not `inertia` is set. `place` and `speed` are
    // references, so the new speed carries over to the next frame.
    if (const float rest = nearestRest(); elastic && rest != place) {
        place = SmoothingStep(place, rest, speed, kSpringSeconds, seconds);
        if (std::abs(place - rest) < kAtRest) {
            place = rest;
            speed = 0;
        }
    } else {
        // The power makes the slowdown independent of the frame rate: half a second leaves about
        // 32% of the speed, in however many steps.
        speed *= std::pow(kSpeedLeftAfterASecond, seconds);
        if (!inertia || std::abs(speed) < kSlowestSpeed) speed = 0;
        place += speed * seconds;
        if (!elastic && place != nearestRest()) {
            place = nearestRest();
            speed = 0;
        }
    }
    content->SetAnchoredPosition(position);
}

std::optional<Vec2> ScrollView::PointInViewport(Vec2 screenPoint) const {
    return ScreenToLocalPoint(*Viewport(), screenPoint, RenderCameraOf(GetTransform()));
}

void ScrollView::OnDragBegin(const PointerInfo& pointer) {
    // Starts from where the pointer was pressed, so the distance covered before the drag began is
    // not lost.
    if (const auto start = PointInViewport(pointer.pressPosition); start && content)
        drag = Drag{*start, content->AnchoredPosition()};
}

void ScrollView::OnDrag(const PointerInfo& pointer) {
    const std::optional<Vec2> point = PointInViewport(pointer.position);
    if (!drag || !point || !content) return;
    const Rect range = Range();
    // Worked out from the start of the drag, not from the last event, so that resistance is not
    // applied to an already resisted position.
    const Vec2 pulled = drag->contentStart + *point - drag->pointerStart;
    const Vec2 held = glm::clamp(pulled, range.Min(), range.Max());
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!DragsAlong(axis)) continue;
        position[axis] =
            held[axis] + (elastic ? Resisted((pulled - held)[axis], Viewport()->Size()[axis]) : 0);
    }
    content->SetAnchoredPosition(position);
}

bool ScrollView::OnWheel(Vec2 notches) {
    // `DragsAlong` is false without content, so this also guards the uses of `content` below.
    if (!DragsAlong(0) && !DragsAlong(1)) return false;
    // With no vertical movement an ordinary wheel scrolls sideways: a turn of -1 becomes +1
    // across, which moves the content 140 units left.
    if (!vertical) notches.x -= notches.y;
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition();
    // The wheel stops at the ends, even for an elastic view.
    const Vec2 turned = glm::clamp(position - notches * kUnitsPerNotch, range.Min(), range.Max());
    for (const int axis : {0, 1}) {
        if (DragsAlong(axis)) position[axis] = turned[axis];
    }
    StopMovement();
    content->SetAnchoredPosition(position);
    return true;
}

void ScrollView::ShowScrollbar(const Rect& range) {
    if (!verticalScrollbar) return;
    const bool needed = range.height > kNegligible;
    verticalScrollbar->Object().SetActive(needed);
    if (!needed) return;
    const float view = Viewport()->Size().y;
    // The visible share of the content: a view of 300 with a range of 900 gives 0.25. The bar's
    // travel is then the remaining 0.75, so halfway it lies from 0.375 to 0.625.
    const float length = std::max(view / (view + range.height), kShortestScrollbar);
    const float bottom = std::clamp(VerticalNormalizedPosition(), 0.0f, 1.0f) * (1 - length);
    verticalScrollbar->SetAnchors({1, bottom}, {1, bottom + length});
    verticalScrollbar->SetAnchoredPosition({-verticalScrollbarSpacing, 0});
}

void ScrollView::Fields(FieldList& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("elastic", elastic);
    fields("inertia", inertia);
    fields("verticalScrollbar", verticalScrollbar);
    fields("verticalScrollbarSpacing", verticalScrollbarSpacing);
    fields("onValueChanged", onValueChanged);
}

}  // namespace Rungs
