#pragma once

#include <optional>

#include "engine/core/component.h"
#include "presentation/window/window_anim.h"
#include "presentation/window/window_events.h"
#include "presentation/window/window_sorting.h"
#include "rx/token/wait_token.h"

namespace Rungs::Brask::WindowSystem {

/// A screen or popup: shows and hides its object, through its `WindowAnim` if it has one.
///
/// Requests never queue. One that finds the window going the other way turns it round, and the abandoned
/// move's last event never comes; one that finds it going the same way, or there already, does nothing but
/// the sorting. `Silent` requests raise no events. What listeners throw is logged. Main thread only.
class Window : public Component {
public:
    virtual void OpenWithOption(const OpenOption& option);
    OpenOption CreateDefaultOpenOption() const { return {openDuration}; }
    void Open() { OpenWithOption(CreateDefaultOpenOption()); }
    void Open(float duration, float delay, bool fireEvent) { OpenWithOption({duration, delay, fireEvent}); }
    void OpenWithParameter(WindowParameterKey key, std::any value);
    void OpenWithParameters(WindowParameters parameters);
    void OpenSilent() { Open(openDuration, 0, false); }
    void OpenImmediate() { Open(0, 0, true); }
    void OpenImmediateSilent() { Open(0, 0, false); }
    void OpenDelay(float delay) { Open(openDuration, delay, true); }
    void OpenDelaySilent(float delay) { Open(openDuration, delay, false); }
    void OpenImmediateDelay(float delay) { Open(0, delay, true); }
    void OpenImmediateDelaySilent(float delay) { Open(0, delay, false); }
    void OpenInDuration(float duration) { Open(duration, 0, true); }
    void OpenInDurationSilent(float duration) { Open(duration, 0, false); }

    virtual void CloseWithOption(const CloseOption& option);
    CloseOption CreateDefaultCloseOption() const { return {closeDuration}; }
    void Close() { CloseWithOption(CreateDefaultCloseOption()); }
    void Close(float duration, float delay, bool fireEvent) { CloseWithOption({duration, delay, fireEvent}); }
    void CloseWithParameter(WindowParameterKey key, std::any value);
    void CloseWithParameters(WindowParameters parameters);
    void CloseSilent() { Close(closeDuration, 0, false); }
    void CloseImmediate() { Close(0, 0, true); }
    void CloseImmediateSilent() { Close(0, 0, false); }
    void CloseDelay(float delay) { Close(closeDuration, delay, true); }
    void CloseDelaySilent(float delay) { Close(closeDuration, delay, false); }
    void CloseImmediateDelay(float delay) { Close(0, delay, true); }
    void CloseImmediateDelaySilent(float delay) { Close(0, delay, false); }
    void CloseInDuration(float duration) { Close(duration, 0, true); }
    void CloseInDurationSilent(float duration) { Close(duration, 0, false); }

    /// Closes a window that is opening or open, and opens any other.
    void Reverse();

    WindowState GetWindowState() const { return windowState; }
    void SetWindowState(WindowState value) { windowState = value; }
    /// The state before the last change.
    WindowState PreWindowState() const { return preWindowState; }
    void SetPreWindowState(WindowState value) { preWindowState = value; }
    bool IsOpening() const { return windowState == WindowState::Opening; }
    bool IsOpened() const { return windowState == WindowState::Opened; }
    bool IsClosing() const { return windowState == WindowState::Closing; }
    bool IsClosed() const { return windowState == WindowState::Closed; }

    WindowEvents& GetWindowEvents() { return windowEvents; }
    WindowEventsOnce& GetWindowEventsOnce() { return windowEventsOnce; }

    float OpenDuration() const { return openDuration; }
    void SetOpenDuration(float seconds) { openDuration = seconds; }
    float CloseDuration() const { return closeDuration; }
    void SetCloseDuration(float seconds) { closeDuration = seconds; }
    /// Whether delays and animations run on real time.
    bool IgnoreTimeScale() const { return ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { ignoreTimeScale = value; }
    bool DisableWhenClosed() const { return disableWhenClosed; }
    Ref<WindowAnim> GetWindowAnim() const { return windowAnim; }
    FirstAction& GetFirstAction() { return firstAction; }
    /// The object that is shown and hidden.
    virtual SceneObject& GetWindowObject() const { return Object(); }

    /// Brings the window's canvas above the other active windows of its layer, if it takes part in sorting.
    void ApplyWindowSortingBeforeOpen();
    /// A camera canvas without a camera counts as an overlay.
    static RenderMode GetCanvasRenderMode(const Canvas& canvas);

    void OnCreate() override;
    void OnEnable() override;
    void Fields(FieldList& fields) override;

    /// A token put here is completed by the next such event, and then dropped.
    std::optional<WaitToken<>> wtWindowOpen, wtWindowOpened, wtWindowClose, wtWindowClosed;

protected:
    /// Raises the event that announces the state `entered`.
    void Raise(WindowState entered, WindowEventData& data);

private:
    template <class Option>
    void Defer(Option option, void (Window::*request)(const Option&));
    void Enter(WindowState state);
    template <class Option>
    void Announce(WindowState entered, const Option& option);
    void TakeFirstAction(FirstAction::WhenType now);
    Routine TakeFirstActionNextFrame();

    float openDuration = kDefaultWindowDuration, closeDuration = kDefaultWindowDuration;
    bool ignoreTimeScale = true;
    bool disableWhenClosed = true;
    Ref<WindowAnim> windowAnim;
    WindowSortingConfig sortingConfig;
    FirstAction firstAction;
    WindowEvents windowEvents;
    WindowEventsOnce windowEventsOnce;

    WindowState windowState = WindowState::Null, preWindowState = WindowState::Null;
    /// Lets a request notice that one of its own listeners has sent the window elsewhere.
    unsigned stateChanges = 0;
    bool isTryGetCanvas = false;
    Ref<Canvas> canvasOfThis;
};

}  // namespace Rungs::Brask::WindowSystem
