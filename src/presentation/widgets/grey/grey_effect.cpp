/*
 * Greys elements by giving them one shared material and changing a single float in it. The first
 * `SetGrey` creates the material and calls `HandOut`, which each subclass implements for its own
 * kind of target; later calls only change the float. `GreyEffect` adds a button and labels, which
 * the material does not cover.
 */
#include "presentation/widgets/grey/grey_effect.h"

#include "engine/stored/fields.h"

namespace Rungs::Brask::UI {

void GreyMaterialEffect::SetIsGrey(bool value) {
    isGrey = value;
    // The call is virtual, so a derived effect also updates whatever it adds to the material.
    SetGrey(value);
}

void GreyMaterialEffect::SetGrey(bool value) {
    if (!matGrey) {
        matGrey = Assets::Create<Material>(shaderGrey);
        HandOut(matGrey);
    }
    // The targets keep this material when not grey, so the normal look comes from `valueNormal`
    // and not from restoring their former materials.
    matGrey->SetFloat(keyFloatGrey, value ? valueGrey : valueNormal);
}

void GreyMaterialEffect::OnFirstFrame() {
    if (updateOnStart) SetGrey(true);
}

void GreyMaterialEffect::OnDestroy() {
    Assets::Destroy(matGrey);
}

void GreyMaterialEffect::Fields(FieldList& fields) {
    fields("shaderGrey", shaderGrey);
    fields("keyFloatGrey", keyFloatGrey);
    fields("valueNormal", valueNormal);
    fields("valueGrey", valueGrey);
    fields("isGrey", isGrey);
    fields("updateOnStart", updateOnStart);
}

void GreyEffect::SetGrey(bool value) {
    GreyMaterialEffect::SetGrey(value);
    // The button is disabled only when grey is shown and `deactiveButtonWhenGrey` is set; every
    // other combination enables it.
    if (button) button->SetInteractable(!(value && deactiveButtonWhenGrey));
    for (const Ref<TextLabel>& label : listText) {
        if (!label) continue;
        // An existing entry is never replaced, so repeated grey calls still return to the colour
        // seen first.
        const Color normal = dictColorTextNormal.try_emplace(label, label->GetColor()).first->second;
        label->SetColor(value ? colorTextGrey : normal);
    }
}

void GreyEffect::HandOut(const Ref<Material>& material) {
    for (const Ref<Image>& image : listImage) {
        if (image) image->SetMaterial(material);
    }
}

void GreyEffect::Fields(FieldList& fields) {
    GreyMaterialEffect::Fields(fields);
    fields("button", button);
    fields("deactiveButtonWhenGrey", deactiveButtonWhenGrey);
    fields("listImage", listImage);
    fields("listText", listText);
    fields("colorTextGrey", colorTextGrey);
}

void GreyEffectWorldSprite::HandOut(const Ref<Material>& material) {
    for (const Ref<SceneSprite>& sprite : listWorldSprite) {
        if (sprite) sprite->SetMaterial(material);
    }
}

void GreyEffectWorldSprite::Fields(FieldList& fields) {
    GreyMaterialEffect::Fields(fields);
    fields("listWorldSprite", listWorldSprite);
}

}  // namespace Rungs::Brask::UI
