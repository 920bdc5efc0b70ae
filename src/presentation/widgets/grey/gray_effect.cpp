/*
 * Switches interface elements between a normal and a gray look. The base class stores the state
 * and passes it to `ExecuteSetGray`, at once or on the first frame; the interface version then
 * updates the button, graphics and labels in turn. Subclasses supply only the gray material,
 * either a given one or one built from a shader.
 */
#include "presentation/widgets/grey/gray_effect.h"

#include "engine/stored/fields.h"

namespace Rungs::Brask::UI {

void GrayEffect::SetGray(bool value) {
    isGray = value;
    ExecuteSetGray(value);
}

void GrayEffect::OnFirstFrame() {
    if (updateOnStart) ExecuteSetGray(isGray);
}

void GrayEffect::Fields(FieldList& fields) {
    fields("isGray", isGray);
    fields("updateOnStart", updateOnStart);
}

void GrayEffectUI::SetButtonInteractableWhenGray(bool value) {
    buttonInteractableWhenGray = value;
    SetGrayForButton(IsGray());
}

void GrayEffectUI::ExecuteSetGray(bool gray) {
    SetGrayForButton(gray);
    SetGrayForGraphic(gray);
    SetGrayForText(gray);
}

void GrayEffectUI::SetGrayForButton(bool gray) {
    // Leaving gray always makes the button interactable, whatever it was before.
    if (button) button->SetInteractable(!gray || buttonInteractableWhenGray);
}

void GrayEffectUI::SetGrayForGraphic(bool gray) {
    for (const Ref<Graphic>& graphic : listGraphic) {
        if (!graphic) continue;
        // `try_emplace` stores the material only if the graphic has no entry yet. The first call
        // notes it before the swap, so a second call with gray set cannot record the gray material
        // as the normal one.
        const Ref<Material>& normal =
            dictGraphicNormalMaterial.try_emplace(graphic, graphic->GetMaterial()).first->second;
        graphic->SetMaterial(gray ? GrayMaterial() : normal);
    }
}

void GrayEffectUI::SetGrayForText(bool gray) {
    for (const Ref<TextLabel>& label : listText) {
        if (!label) continue;
        // The colour is noted before it is overwritten, by the same rule as the graphics'
        // materials.
        const Color normal = dictTextNormalColor.try_emplace(label, label->GetColor()).first->second;
        label->SetColor(gray ? textColorWhenGray : normal);
    }
}

void GrayEffectUI::Fields(FieldList& fields) {
    GrayEffect::Fields(fields);
    fields("button", button);
    fields("buttonInteractableWhenGray", buttonInteractableWhenGray);
    fields("listGraphic", listGraphic);
    fields("textColorWhenGray", textColorWhenGray);
    fields("listText", listText);
}

void GrayEffectUIReplaceMaterial::Fields(FieldList& fields) {
    GrayEffectUI::Fields(fields);
    fields("grayMaterial", grayMaterial);
}

Ref<Material> GrayEffectUIReplaceMaterialWithShader::GrayMaterial() {
    // The float is written only when the material is created, so one material serves all the
    // graphics and a later change of `grayValue` does not reach it.
    if (!grayMaterial) {
        grayMaterial = Assets::Create<Material>(grayShader);
        grayMaterial->SetFloat(grayFloatName, grayValue);
    }
    return grayMaterial;
}

void GrayEffectUIReplaceMaterialWithShader::OnDestroy() {
    Assets::Destroy(grayMaterial);
}

void GrayEffectUIReplaceMaterialWithShader::Fields(FieldList& fields) {
    GrayEffectUI::Fields(fields);
    fields("grayShader", grayShader);
    fields("grayFloatName", grayFloatName);
    fields("grayValue", grayValue);
}

}  // namespace Rungs::Brask::UI
