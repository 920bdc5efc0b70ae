/*
 * Turns one progress number into something visible: an animation parameter, a filled area, an
 * image fill or a position between two ends. The shared base hands the number to Show, and Fields
 * lists what a stored component keeps, with the base's entries first. The two movers limit
 * progress to the range 0 to 1, while the other views pass it on as it comes.
 */
#include "presentation/progress/share_targets.h"

#include <algorithm>

#include "engine/stored/fields.h"

namespace Rungs::Brask::UI::ProgressSystem {
namespace {

// Progress outside 0 to 1 is held at the nearer end, so 1.5 gives b and -0.2 gives a.
Vec3 Between(Vec3 a, Vec3 b, float progress) {
    return a + (b - a) * std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace

void ProgressTargetAnimator::Fields(FieldList& fields) {
    ProgressShareTarget::Fields(fields);
    fields("animator", animator);
    fields("parameterName", parameterName);
}

Rect ProgressTargetChangeAnchor::Anchors(float progress) const {
    switch (direction) {
        case Direction::LeftToRight:
            return {0, 0, progress, 1};
        case Direction::RightToLeft:
            return {1 - progress, 0, progress, 1};
        case Direction::BottomToTop:
            return {0, 0, 1, progress};
        case Direction::TopToBottom:
            return {0, 1 - progress, 1, progress};
    }
    Log::Error("Not code for direction: " + EnumName(direction));
    return {};
}

void ProgressTargetChangeAnchor::Show(float progress) {
    const Rect anchors = Anchors(progress);
    fillRect->SetAnchors(anchors.Min(), anchors.Max());
    // With no extra size and no offset, the rectangle covers exactly the area between its anchors;
    // a leftover value would shift or pad the fill.
    fillRect->SetSizeDelta({0, 0});
    fillRect->SetAnchoredPosition({0, 0});
}

void ProgressTargetChangeAnchor::Fields(FieldList& fields) {
    ProgressShareTarget::Fields(fields);
    fields("direction", direction);
    fields("fillRect", fillRect);
}

void ProgressTargetImage::Fields(FieldList& fields) {
    ProgressShareTarget::Fields(fields);
    fields("image", image);
}

void ProgressTargetTwoAnchoredPosition::Show(float progress) {
    targetMove->SetAnchoredPosition3D(Between(anchoredPositionA, anchoredPositionB, progress));
}

void ProgressTargetTwoAnchoredPosition::Fields(FieldList& fields) {
    ProgressShareTarget::Fields(fields);
    fields("targetMove", targetMove);
    fields("anchoredPositionA", anchoredPositionA);
    fields("anchoredPositionB", anchoredPositionB);
}

void ProgressTargetTwoPoint::Show(float progress) {
    // Both points are read anew at each call, so points that have moved count from the next update
    // on.
    targetMove->SetPosition(Between(pointA->Position(), pointB->Position(), progress));
}

void ProgressTargetTwoPoint::Fields(FieldList& fields) {
    ProgressShareTarget::Fields(fields);
    fields("targetMove", targetMove);
    fields("pointA", pointA);
    fields("pointB", pointB);
}

}  // namespace Rungs::Brask::UI::ProgressSystem
