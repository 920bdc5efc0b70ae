/*
 * Keeps one registered interface camera and hands it to canvases. A canvas component tries once on
 * creation and, if that fails, starts a routine that tries again at successive ends of frame,
 * logging an error when its retries run out.
 */
#include "presentation/widgets/camera/gui_camera.h"

#include "engine/essentials.h"
#include "engine/ui/canvas.h"
#include "presentation/lookup/register_instance.h"

namespace Rungs::Brask::UI {
namespace {

constexpr int kRetries = 2;

}  // namespace

Ref<GUICamera> GUICamera::Instance() {
    return RegisteredInstance<GUICamera>::Get();
}

void GUICamera::Init() {
    camera = GetComponent<Camera>();
}

void GUICamera::OnCreate() {
    if (RegisterInstance(*this, "Chỉ có một GUICamera được tồn tại ---> Xóa")) Init();
}

bool SetGUICameraForCanvas::CheckAndSet() {
    const Ref<GUICamera> instance = GUICamera::Instance();
    // An instance that holds no camera counts as none, so the caller goes on waiting instead of
    // giving the canvas a null camera.
    if (!instance || !instance->GetCamera()) return false;
    GetComponent<Canvas>()->SetWorldCamera(instance->GetCamera());
    return true;
}

Routine SetGUICameraForCanvas::WaitGUICameraInstanceToSet() {
    for (int retry = 0; retry < kRetries; ++retry) {
        co_await EndOfFrame();
        if (CheckAndSet()) co_return;
    }
    Log::Error("Cannot set GUICamera for canvas because GUICamera not exist! (" + Object().Path() + ")");
}

void SetGUICameraForCanvas::OnCreate() {
    if (!CheckAndSet()) StartRoutine(WaitGUICameraInstanceToSet());
}

}  // namespace Rungs::Brask::UI
