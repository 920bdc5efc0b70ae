/*
 * Pairs widget classes, and some of their methods, with text names in the registry it is given. It
 * is one straight pass that keeps nothing itself, so the registry holds the whole result.
 */
#include "presentation/widgets/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/widgets/camera/gui_camera.h"
#include "presentation/widgets/display/item_icon_and_text.h"
#include "presentation/widgets/display/line_mesh_ui.h"
#include "presentation/widgets/display/size_limits.h"
#include "presentation/widgets/display/stars.h"
#include "presentation/widgets/grey/gray_effect.h"
#include "presentation/widgets/grey/grey_effect.h"
#include "presentation/widgets/parallax/parallax_with_acceleration.h"
#include "presentation/widgets/parallax/parallax_with_scroll_view.h"
#include "presentation/widgets/pointer/press_effects.h"

namespace Rungs {

void RegisterWidgets(TypeRegistry& types) {
    using namespace Brask::UI;
    // Lists a method for GrayEffect without giving the class a text name, unlike the Add calls.
    types.MethodsOf<GrayEffect>().Method("SetGray", &GrayEffect::SetGray);
    // The text is written out apart from the class, so renaming the class in C++ leaves the
    // registered name as it was.
    types.Add<GrayEffectUIReplaceMaterial>("GrayEffectUIReplaceMaterial");
    types.Add<GrayEffectUIReplaceMaterialWithShader>("GrayEffectUIReplaceMaterialWithShader");
    types.MethodsOf<GreyMaterialEffect>()
        .Method("SetGrey", &GreyMaterialEffect::SetGrey)
        .Method("SetIsGrey", &GreyMaterialEffect::SetIsGrey);
    types.Add<GreyEffect>("GreyEffect");
    types.Add<GreyEffectWorldSprite>("GreyEffectWorldSprite");

    types.Add<LayoutElementMaxSize>("LayoutElementMaxSize");
    types.Add<LayoutElementMinSize>("LayoutElementMinSize");
    types.Add<LineMeshUI>("LineMeshUI");
    // Both star classes use the method name "SetStar", each with a pointer to its own member.
    types.Add<DisplayStar>("DisplayStar").Method("SetStar", &DisplayStar::SetStar);
    types.Add<DisplayStarUseChild>("DisplayStarUseChild").Method("SetStar", &DisplayStarUseChild::SetStar);
    types.Add<ItemIconAndText>("ItemIconAndText").Method("SetText", &ItemIconAndText::SetText);

    // Added without methods: both press effects are driven through their PointerHandler overrides.
    types.Add<ButtonClickEffect_Scale>("ButtonClickEffect_Scale");
    types.Add<SoundEffectUI>("SoundEffectUI");
    types.Add<ParallaxWithScrollView>("ParallaxWithScrollView");
    types.Add<ParallaxWithAcceleration>("ParallaxWithAcceleration");
    types.Add<GUICamera>("GUICamera");
    types.Add<SetGUICameraForCanvas>("SetGUICameraForCanvas");
}

}  // namespace Rungs
