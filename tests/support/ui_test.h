#pragma once

#include "engine/assets/template.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "platform/pixels.h"
#include "tests/support/engine_test.h"

namespace Rungs {

/// Builds interfaces from JSON, touches them and looks at them. Points are design units from the screen's
/// centre.
class UiTest : public EngineTest {
protected:
    /// A new overlay canvas with these children, written without the brackets around them.
    Ref<SceneObject> Show(const std::string& children);

    /// The first object of that name anywhere in the scene. Throws if there is none.
    static SceneObject& Named(std::string_view name);
    template <class T = UiRect>
    static T& The(std::string_view name) {
        return *Named(name).GetComponent<T>();
    }
    /// The upright box around a rectangle on the screen, in whole design units.
    static Rect BoxOf(std::string_view name);

    /// Each runs a frame.
    void Touch(PointerAction action, Vec2 point, int pointer = PointerEvent::kMouse);
    void Tap(Vec2 point);
    /// Presses and moves, but does not let go.
    void Pull(Vec2 from, Vec2 to, int frames);

    /// Runs frames until the picture has settled.
    Pixels Shot();
    Rgba PixelAt(Vec2 point);
};

void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Rgba& color, std::ostream* out);

}  // namespace Rungs
