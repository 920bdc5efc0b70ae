/*
 * Runs a window through Opening, Opened, Closing and Closed. Every open or close request ends in
 * OpenWithOption or CloseWithOption, which enters the passing state, announces it, then either
 * hands a finishing callback to the animation or finishes at once. Listeners may send the window
 * elsewhere in the middle of a request, so a counter of state changes tells the request whether it
 * still holds. The first action uses the same requests, and acts just while the state is still
 * Null.
 */
#include "presentation/window/window.h"

#include "engine/essentials.h"
#include "rx/runner/nork_rx.h"

namespace Rungs::Brask::WindowSystem {
namespace {

WindowParameters OnePair(WindowParameterKey key, std::any value) {
    auto parameters = std::make_shared<WindowParameterMap>();
    parameters->emplace(std::move(key), std::move(value));
    return parameters;
}

// Lasting listeners run first, then the one-time ones, then the waiting token. Each list is
// guarded by itself, so a throw in the first does not keep the second or the token from being
// served.
void RaiseEvent(const WindowEngineEvent& lasting, CallbackList<WindowEventData&>& once,
                std::optional<WaitToken<>>& token, WindowEventData& data) {
    Guarded([&] { lasting.Invoke(data); });
    Guarded([&] { once.Invoke(data); });
    // Taken out before it is completed, so a token that the waiter puts here in response stays for
    // the next event.
    if (const auto waiting = std::exchange(token, std::nullopt)) waiting->SetResult();
    once.Clear();
}

}  // namespace

template <class Option>
void Window::Defer(Option option, void (Window::*request)(const Option&)) {
    // The copy that is captured has a delay of 0. A request with delay 2 therefore waits once and
    // then passes the delay test, where it would otherwise be deferred again and again.
    const float delay = std::exchange(option.delay, 0);
    NorkRx::RunActionDelay({this, [this, option, request] { (this->*request)(option); }}, delay,
                           ignoreTimeScale);
}

template <class Option>
void Window::Announce(WindowState entered, const Option& option) {
    // A silent change leaves before Raise, so one-time listeners and tokens stay in place for a
    // later event.
    if (!option.fireEvent) return;
    WindowEventData data{this, option.parameters};
    Raise(entered, data);
}

void Window::OpenWithOption(const OpenOption& option) {
    if (option.delay > 0) return Defer(option, &Window::OpenWithOption);
    // Comes before the early return, so asking for a window that is already open still brings it
    // forward.
    ApplyWindowSortingBeforeOpen();
    // A window that has not moved yet may have any look, so it is first posed as closed to give
    // the opening a proper start.
    if (windowState == WindowState::Null && windowAnim) windowAnim->CloseImmediate(*this, option.parameters);
    if (IsOpening() || IsOpened()) return;

    // Must come before the activation, which can run OnCreate and OnEnable: they would take the
    // first action if the state were still Null.
    Enter(WindowState::Opening);
    const unsigned thisChange = stateChanges;
    GetWindowObject().SetActive(true);
    if (stateChanges == thisChange) Announce(WindowState::Opening, option);
    // The counter is compared rather than the state. If a listener closes and reopens the window,
    // the state is Opening again but the counter is two higher, and this older request must stop.
    if (!IsAlive() || stateChanges != thisChange) return;

    // Holds the option by value, because the animation may call this long after the caller's
    // option is gone.
    const auto finish = [this, option] {
        Enter(WindowState::Opened);
        Announce(WindowState::Opened, option);
    };
    // A window under an inactive parent is not active in the scene even after SetActive, so it
    // takes the immediate path and is Opened before this call returns.
    if (windowAnim && option.duration > 0 && GetWindowObject().IsActiveInScene()) {
        windowAnim->Open(*this, option.duration, ignoreTimeScale, option.parameters, {this, finish});
    } else {
        if (windowAnim) windowAnim->OpenImmediate(*this, option.parameters);
        finish();
    }
}

void Window::CloseWithOption(const CloseOption& option) {
    if (option.delay > 0) return Defer(option, &Window::CloseWithOption);
    if (windowState == WindowState::Null && windowAnim) windowAnim->OpenImmediate(*this, option.parameters);
    if (IsClosing() || IsClosed()) return;

    Enter(WindowState::Closing);
    const unsigned thisChange = stateChanges;
    Announce(WindowState::Closing, option);
    if (!IsAlive() || stateChanges != thisChange) return;

    const auto finish = [this, option] {
        Enter(WindowState::Closed);
        // Hidden before the event, so listeners to Closed find the object already inactive. It
        // stays active throughout Closing, which lets the animation run.
        if (disableWhenClosed) GetWindowObject().SetActive(false);
        Announce(WindowState::Closed, option);
    };
    if (windowAnim && option.duration > 0 && GetWindowObject().IsActiveInScene()) {
        windowAnim->Close(*this, option.duration, ignoreTimeScale, option.parameters, {this, finish});
    } else {
        if (windowAnim) windowAnim->CloseImmediate(*this, option.parameters);
        finish();
    }
}

void Window::OpenWithParameter(WindowParameterKey key, std::any value) {
    OpenWithParameters(OnePair(std::move(key), std::move(value)));
}

void Window::OpenWithParameters(WindowParameters parameters) {
    // Delay and fireEvent are not named, so they keep the defaults of OpenOption.
    OpenWithOption({.duration = openDuration, .parameters = std::move(parameters)});
}

void Window::CloseWithParameter(WindowParameterKey key, std::any value) {
    CloseWithParameters(OnePair(std::move(key), std::move(value)));
}

void Window::CloseWithParameters(WindowParameters parameters) {
    CloseWithOption({.duration = closeDuration, .parameters = std::move(parameters)});
}

void Window::Reverse() {
    switch (windowState) {
        case WindowState::Null:
        case WindowState::Closing:
        case WindowState::Closed:
            return Open();
        case WindowState::Opening:
        case WindowState::Opened:
            return Close();
    }
    Log::Error("Not code for windowState: " + EnumName(windowState));
}

void Window::Enter(WindowState state) {
    preWindowState = std::exchange(windowState, state);
    // Tested just for equality, so wrapping round does no harm. SetWindowState does not count
    // here.
    ++stateChanges;
}

void Window::Raise(WindowState entered, WindowEventData& data) {
    switch (entered) {
        case WindowState::Opening:
            return RaiseEvent(windowEvents.OnOpen(), windowEventsOnce.OnOpen, wtWindowOpen, data);
        case WindowState::Opened:
            return RaiseEvent(windowEvents.OnOpened(), windowEventsOnce.OnOpened, wtWindowOpened, data);
        case WindowState::Closing:
            return RaiseEvent(windowEvents.OnClose(), windowEventsOnce.OnClose, wtWindowClose, data);
        case WindowState::Closed:
            return RaiseEvent(windowEvents.OnClosed(), windowEventsOnce.OnClosed, wtWindowClosed, data);
        case WindowState::Null:
            return;
    }
}

void Window::OnCreate() {
    TakeFirstAction(FirstAction::WhenType::Created);
}

void Window::OnEnable() {
    // Started first, because the action below may deactivate the object.
    StartRoutine(TakeFirstActionNextFrame());
    // Runs at every enabling, but the test for Null in TakeFirstAction stops it once the window
    // has moved.
    TakeFirstAction(FirstAction::WhenType::FirstEnable);
}

Routine Window::TakeFirstActionNextFrame() {
    co_await NextFrame();
    TakeFirstAction(FirstAction::WhenType::FirstFrame);
}

void Window::TakeFirstAction(FirstAction::WhenType now) {
    // Binds by position, so the names must follow the order in which FirstAction declares its
    // fields.
    const auto [when, actionType, fireEvent, delay] = firstAction;
    if (when != now || windowState != WindowState::Null) return;
    switch (actionType) {
        case FirstAction::ActionType::Open:
            return Open(openDuration, delay, fireEvent);
        case FirstAction::ActionType::OpenImmediate:
            // A duration of 0 is what selects the immediate path in OpenWithOption.
            return Open(0, delay, fireEvent);
        case FirstAction::ActionType::Close:
            return Close(closeDuration, delay, fireEvent);
        case FirstAction::ActionType::CloseImmediate:
            return Close(0, delay, fireEvent);
    }
    Log::Error("Not code for FirstAction.ActionType: " + EnumName(actionType));
}

// The state is not among the stored fields, so a newly made window starts at Null and its first
// action can apply.
void Window::Fields(FieldList& fields) {
    fields("openDuration", openDuration);
    fields("closeDuration", closeDuration);
    fields("ignoreTimeScale", ignoreTimeScale);
    fields("disableWhenClosed", disableWhenClosed);
    fields("windowAnim", windowAnim);
    fields("sortingConfig", sortingConfig);
    fields("firstAction", firstAction);
    fields("windowEvents", windowEvents);
}

void FirstAction::Fields(FieldList& fields) {
    fields("when", when);
    fields("actionType", actionType);
    fields("fireEvent", fireEvent);
    fields("delay", delay);
}

void WindowEvents::Fields(FieldList& fields) {
    fields("onOpen", onOpen);
    fields("onOpened", onOpened);
    fields("onClose", onClose);
    fields("onClosed", onClosed);
}

}  // namespace Rungs::Brask::WindowSystem
