#pragma once

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "presentation/register.h"
#include "presentation/window/window.h"
#include "rx/register.h"
#include "tests/support/ui_test.h"

namespace Rungs::Brask::WindowSystem {

class WindowTest : public UiTest {
protected:
    static constexpr const char* kFade = R"("WindowAnimTweenFade": {})";

    void Register(TypeRegistry& types) override {
        RegisterRx(types);
        RegisterPresentation(types);
    }

    /// An inactive window of one second each way, with a canvas group and a child "Content". `animation` is
    /// its animation's components, and `settings` further members of its "Window".
    static Window& Make(const std::string& animation, const std::string& settings = "") {
        const std::string window = R"("Window": {"openDuration": 1, "closeDuration": 1)" +
                                   std::string(animation.empty() ? "" : R"(, "windowAnim": ".")") +
                                   (settings.empty() ? "" : ", " + settings) + "}";
        return *InstantiateJson(R"({"active": false, "UiRect": {}, "CanvasGroup": {}, )" + window +
                                (animation.empty() ? "" : ", " + animation) +
                                R"(, "children": [{"name": "Content", "UiRect": {}}]})")
                    ->GetComponent<Window>();
    }

    /// From now on the names of the window's events collect in `heard`.
    Window& Listen(Window& window) {
        const auto note = [this](const char* name) {
            return
                [this, name](WindowEventData&) { heard += (heard.empty() ? "" : " ") + std::string(name); };
        };
        window.GetWindowEvents().OnOpen().AddListener(note("open"));
        window.GetWindowEvents().OnOpened().AddListener(note("opened"));
        window.GetWindowEvents().OnClose().AddListener(note("close"));
        window.GetWindowEvents().OnClosed().AddListener(note("closed"));
        return window;
    }
    std::string Heard() { return std::exchange(heard, {}); }

    static float AlphaOf(const Window& window) { return window.GetComponent<CanvasGroup>()->Alpha(); }
    static float ScaleOf(const Window& window) {
        return window.Object().Child(0).GetTransform().LocalScale().x;
    }

    std::string heard;
};

}  // namespace Rungs::Brask::WindowSystem
