/*
 * Keeps one count and one instance in a shared slot and opens or closes a named window to match.
 * `Show` adds one and `Hide` takes one off, closing at zero, so two `Show` calls need two `Hide`
 * calls unless `HideForce` comes between.
 */
#include "quiz/popup/popup_overlay_all.h"

#include "engine/essentials.h"
#include "presentation/window/window_manager.h"
#include "rx/runner/nork_rx.h"

namespace Rungs::UI {
namespace {

using Brask::WindowSystem::WindowManager;

constexpr std::string_view kWindowName = "Popup Overlay All";

struct Overlay {
    Ref<PopupOverlayAll> instance;
    int showQueueCount = 0;
};

}  // namespace

void PopupOverlayAll::Show() {
    ++Slot<Overlay>().showQueueCount;
    WindowManager::OpenWindow(kWindowName);
}

void PopupOverlayAll::Hide() {
    // With the count at 0, an extra call makes it -1, and `HideForce` sets it back to 0.
    if (--Slot<Overlay>().showQueueCount <= 0) HideForce();
}

void PopupOverlayAll::HideForce() {
    Slot<Overlay>().showQueueCount = 0;
    WindowManager::CloseWindow(kWindowName);
}

void PopupOverlayAll::HideDelay(float seconds) {
    NorkRx::RunActionDelayUnscaledTime(&PopupOverlayAll::Hide, seconds);
}

void PopupOverlayAll::OnCreate() {
    Ref<PopupOverlayAll>& instance = Slot<Overlay>().instance;
    if (instance) return Destroy(&Object());
    instance = this;
    Object().KeepAcrossLoads();
}

void PopupOverlayAll::OnDisable() {
    // A duplicate that `OnCreate` destroys must not clear the slot, which still names the first
    // instance.
    if (Ref<PopupOverlayAll>& instance = Slot<Overlay>().instance; instance == this) instance = nullptr;
}

}  // namespace Rungs::UI
