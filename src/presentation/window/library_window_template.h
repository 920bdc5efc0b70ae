#pragma once

#include "engine/assets/asset.h"
#include "presentation/window/window.h"

namespace Rungs::Brask::WindowSystem {

/// Templates to start new windows from; the running game does not read it. `Canvas` ones are canvases of
/// their own, the others go under one. `Overlay` ones shade and block the screen behind them.
class LibraryWindowTemplate final : public DataAsset {
public:
    /// Empty when the framework's resource folder has none.
    static Ref<LibraryWindowTemplate> Instance();

    void Fields(FieldList& fields) override;

    Ref<Window> windowAnimator_Canvas_Overlay_Portrait, windowAnimator_Canvas_Overlay_Landscape;
    Ref<Window> windowAnimator_Overlay, windowAnimator_NonOverlay;
    Ref<Window> windowTween_Canvas_Overlay_Portrait, windowTween_Canvas_Overlay_Landscape;
    Ref<Window> windowTween_Overlay, windowTween_NonOverlay;
};

}  // namespace Rungs::Brask::WindowSystem
