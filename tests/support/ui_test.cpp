/*
 * Builds interfaces in the running engine, injects pointer events and reads back boxes and pixels.
 * Input goes from design units to screen pixels, and `BoxOf` goes the other way. Each touch runs a
 * frame, so its effects can be checked as soon as the call returns.
 */
#include "tests/support/ui_test.h"

#include <cmath>

#include "engine/render/design_screen.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/screen_points.h"
#include "platform/renderer.h"

namespace Rungs {

Ref<SceneObject> UiTest::Show(const std::string& children) {
    // The text is spliced in as it is, so several children need commas between them, and an empty
    // string gives none.
    return InstantiateJson(R"({"name": "Screen", "UiRect": {}, "Canvas": {}, "children": [)" + children +
                           "]}");
}

SceneObject& UiTest::Named(std::string_view name) {
    for (const Ref<Transform>& transform : FindComponents<Transform>(true)) {
        if (transform->Object().Name() == name) return transform->Object();
    }
    throw KeyNotFoundError("No object is named " + std::string(name));
}

Rect UiTest::BoxOf(std::string_view name) {
    // Brings the rectangles up to date with changes made since the last frame.
    UpdateLayout();
    const Rect pixels = ScreenRectOf(The(name));
    const Vec2 min = pixels.Min() / DesignScale() + DesignScreen().Min(),
               size = pixels.Size() / DesignScale();
    // Rounding removes the small errors of the scaling, so that tests can compare with whole
    // numbers.
    return {std::round(min.x), std::round(min.y), std::round(size.x), std::round(size.y)};
}

void UiTest::Touch(PointerAction action, Vec2 point, int pointer) {
    GetPlatform().Inject(PointerEvent{action, WorldToScreenPoint({}, Vec3(point, 0)), pointer});
    RunFrames();
}

void UiTest::Tap(Vec2 point) {
    Touch(PointerAction::Press, point);
    Touch(PointerAction::Release, point);
}

void UiTest::Pull(Vec2 from, Vec2 to, int frames) {
    Touch(PointerAction::Press, from);
    // Starts at 1 so that the last move lands exactly on `to`: three frames from 0 to 30 touch 10,
    // 20 and 30.
    for (int i = 1; i <= frames; ++i)
        Touch(PointerAction::Move, from + (to - from) * (static_cast<float>(i) / frames));
}

Pixels UiTest::Shot() {
    RunFrames(3);
    return GetPlatform().GetRenderer().ReadPixels();
}

Rgba UiTest::PixelAt(Vec2 point) {
    const Pixels shot = Shot();
    const Vec2 pixel = WorldToScreenPoint({}, Vec3(point, 0));
    // Screen points count up from the bottom but picture rows down from the top: in a picture 720
    // high, y 0 is row 719.
    return shot.At(static_cast<int>(pixel.x), shot.height - 1 - static_cast<int>(pixel.y));
}

// GoogleTest finds these by the argument's namespace, so they must stay in this one.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " by " << rect.height << " at " << rect.x << ", " << rect.y;
}

// The unary plus prints a channel as a number, not as a character.
void PrintTo(const Rgba& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

}  // namespace Rungs
