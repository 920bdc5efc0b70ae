/*
 * Enters the progress bar and its views in a type registry, each under its own class name. The
 * bar's entry also carries two of its setters.
 */
#include "presentation/progress/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/progress/list_targets.h"
#include "presentation/progress/progressor.h"
#include "presentation/progress/share_targets.h"
#include "presentation/progress/text_targets.h"

namespace Rungs {

void RegisterProgressSystem(TypeRegistry& types) {
    using namespace Brask::UI::ProgressSystem;
    // Both setters take one float and raise events. The `Silent` forms and the other setters are
    // not entered by name.
    types.Add<Progressor>("Progressor")
        .Method("SetValue", &Progressor::SetValue)
        .Method("SetProgress", &Progressor::SetProgress);
    // Only the concrete views are entered. `ProgressTarget` and `ProgressShareTarget` are
    // abstract, so no object of either can be made.
    types.Add<ProgressTargetAnimator>("ProgressTargetAnimator");
    types.Add<ProgressTargetChangeAnchor>("ProgressTargetChangeAnchor");
    types.Add<ProgressTargetImage>("ProgressTargetImage");
    types.Add<ProgressTargetImageChangeColor>("ProgressTargetImageChangeColor");
    types.Add<ProgressTargetImageChangeSprite>("ProgressTargetImageChangeSprite");
    types.Add<ProgressTargetSetActiveObject>("ProgressTargetSetActiveObject");
    types.Add<ProgressTargetText>("ProgressTargetText");
    types.Add<ProgressTargetTextValueAndMaxValueSimple>("ProgressTargetTextValueAndMaxValueSimple");
    types.Add<ProgressTargetTwoAnchoredPosition>("ProgressTargetTwoAnchoredPosition");
    types.Add<ProgressTargetTwoPoint>("ProgressTargetTwoPoint");
}

}  // namespace Rungs
