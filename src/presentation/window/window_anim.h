#pragma once

#include "engine/core/component.h"
#include "presentation/window/window_options.h"

namespace Rungs::Brask::WindowSystem {

class Window;

/// A window's look while it opens and closes. Each of the four operations abandons the animation that is
/// running, whose `onFinished` is then never called.
class WindowAnim : public Component {
public:
    virtual void Open(Window& window, float duration, bool ignoreTimeScale,
                      const WindowParameters& parameters, Callback<> onFinished) = 0;
    virtual void OpenImmediate(Window& window, const WindowParameters& parameters) = 0;
    virtual void Close(Window& window, float duration, bool ignoreTimeScale,
                       const WindowParameters& parameters, Callback<> onFinished) = 0;
    virtual void CloseImmediate(Window& window, const WindowParameters& parameters) = 0;
};

}  // namespace Rungs::Brask::WindowSystem
