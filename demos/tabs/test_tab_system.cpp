/*
 * Drives tabs by hand and logs positions. The frame method polls a key, while the other methods do
 * their work once per call and write to the log. The field lists name the members on which those
 * methods depend.
 */
#include "demos/tabs/test_tab_system.h"

#include "base/text/format.h"
#include "engine/input/input.h"
#include "engine/stored/fields.h"

namespace Rungs::Brask::TabSystem {
namespace {

// Always two decimals: (1, 2.5) becomes "(1.00, 2.50)".
std::string Text(Vec2 point) {
    return FormatInvariant("({0:F2}, {1:F2})", point.x, point.y);
}

std::string Text(Vec3 point) {
    return FormatInvariant("({0:F2}, {1:F2}, {2:F2})", point.x, point.y, point.z);
}

}  // namespace

void TabInteractiveTest::Fields(FieldList& fields) {
    fields("smoothTabIndex", smoothTabIndex);
}

void TestTabSystem::OnFrame() {
    if (Input::WasKeyPressed("1")) tabView->OpenTab(tabPathWantOpen);
}

void TestTabSystem::LogInfo() {
    Log::Info(FormatValue(scrollView->HorizontalNormalizedPosition()));
}

void TestTabSystem::ChangeRectLocalPos() {
    // Both positions are copied before the move, so that the logs can set old against new.
    const Vec3 local = target->LocalPosition();
    const Vec2 anchored = target->AnchoredPosition();
    // Each call adds to the last: (20, 5) becomes (120, 5), then (220, 5).
    target->SetAnchoredPosition(anchored + Vec2(100, 0));
    Log::Info(
        FormatInvariant("OldLocalPos: {0} - LocalPos: {1}", Text(local), Text(target->LocalPosition())));
    Log::Info(FormatInvariant("OldAnchoredPos: {0} - AnchoredPos: {1}", Text(anchored),
                              Text(target->AnchoredPosition())));
}

void TestTabSystem::ConvertLocalPos() {
    const Ref<Transform> parent = point->Parent();
    // With an unrotated parent at (10, 0, 0) and the point at (5, 0, 0), this logs (15.00, 0.00,
    // 0.00).
    Log::Info(Text(parent->LocalPosition() + parent->LocalRotation() * point->LocalPosition()));
}

void TestTabSystem::Fields(FieldList& fields) {
    fields("scrollView", scrollView);
    fields("point", point);
    fields("target", target);
    fields("tabView", tabView);
    fields("tabPathWantOpen", tabPathWantOpen);
}

}  // namespace Rungs::Brask::TabSystem
