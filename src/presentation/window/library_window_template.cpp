/*
 * Fetches the framework's asset of window templates and ties its references to their stored names.
 */
#include "presentation/window/library_window_template.h"

#include "engine/essentials.h"
#include "presentation/lookup/brask_assets.h"

namespace Rungs::Brask::WindowSystem {

// Asks for the setting on each call and keeps no copy, so callers must test the result for empty.
Ref<LibraryWindowTemplate> LibraryWindowTemplate::Instance() {
    return FrameworkSetting<LibraryWindowTemplate>();
}

void LibraryWindowTemplate::Fields(FieldList& fields) {
    // All the fields have the same type, so the compiler would not notice two names swapped.
    fields("windowAnimator_Canvas_Overlay_Portrait", windowAnimator_Canvas_Overlay_Portrait);
    fields("windowAnimator_Canvas_Overlay_Landscape", windowAnimator_Canvas_Overlay_Landscape);
    fields("windowAnimator_Overlay", windowAnimator_Overlay);
    fields("windowAnimator_NonOverlay", windowAnimator_NonOverlay);
    fields("windowTween_Canvas_Overlay_Portrait", windowTween_Canvas_Overlay_Portrait);
    fields("windowTween_Canvas_Overlay_Landscape", windowTween_Canvas_Overlay_Landscape);
    fields("windowTween_Overlay", windowTween_Overlay);
    fields("windowTween_NonOverlay", windowTween_NonOverlay);
}

}  // namespace Rungs::Brask::WindowSystem
