#pragma once

#include "engine/render/camera.h"

namespace Rungs::Brask::UI {

/// Marks the one camera of the interface. The first outlives scene loads; a later one destroys its object.
class GUICamera final : public Component {
public:
    static Ref<GUICamera> Instance();

    Ref<Camera> GetCamera() const { return camera; }
    /// Takes the camera on its own object.
    void Init();

    void OnCreate() override;

private:
    Ref<Camera> camera;
};

/// Gives the canvas on its object the interface camera, waiting two ends of a frame for one at most.
class SetGUICameraForCanvas final : public Component {
public:
    /// False when there is no interface camera.
    bool CheckAndSet();
    Routine WaitGUICameraInstanceToSet();

    void OnCreate() override;
};

}  // namespace Rungs::Brask::UI
