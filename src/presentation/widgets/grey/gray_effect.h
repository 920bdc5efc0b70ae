#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"

// Effects that grey a piece of interface by swapping its materials and text colours.
namespace Rungs::Brask::UI {

class GrayEffect : public Component {
public:
    /// The state set last.
    bool IsGray() const { return isGray; }
    void SetGray(bool value);
    /// Whether the stored state is shown on the first frame.
    bool UpdateOnStart() const { return updateOnStart; }
    void SetUpdateOnStart(bool value) { updateOnStart = value; }

    void OnFirstFrame() override;
    void Fields(FieldList& fields) override;

protected:
    virtual void ExecuteSetGray(bool gray) = 0;

private:
    bool isGray = false, updateOnStart = false;
};

/// Greys a button, graphics and labels. Their own materials and colours are noted at the first call, and
/// later changes to them are not noticed.
class GrayEffectUI : public GrayEffect {
public:
    Ref<Button> GetButton() const { return button; }
    bool ButtonInteractableWhenGray() const { return buttonInteractableWhenGray; }
    /// Applies to the button at once.
    void SetButtonInteractableWhenGray(bool value);
    virtual Ref<Material> GrayMaterial() = 0;

    void Fields(FieldList& fields) override;

protected:
    void ExecuteSetGray(bool gray) override;

private:
    void SetGrayForButton(bool gray);
    void SetGrayForGraphic(bool gray);
    void SetGrayForText(bool gray);

    Ref<Button> button;
    bool buttonInteractableWhenGray = false;
    std::vector<Ref<Graphic>> listGraphic;
    Color textColorWhenGray{0, 0, 0, 1};
    std::vector<Ref<TextLabel>> listText;

    std::unordered_map<Ref<Graphic>, Ref<Material>> dictGraphicNormalMaterial;
    std::unordered_map<Ref<TextLabel>, Color> dictTextNormalColor;
};

class GrayEffectUIReplaceMaterial final : public GrayEffectUI {
public:
    Ref<Material> GrayMaterial() override { return grayMaterial; }
    void SetGrayMaterial(Ref<Material> value) { grayMaterial = std::move(value); }

    void Fields(FieldList& fields) override;

private:
    Ref<Material> grayMaterial;
};

class GrayEffectUIReplaceMaterialWithShader final : public GrayEffectUI {
public:
    /// Made from the shader on first use; it ends with this component.
    Ref<Material> GrayMaterial() override;

    void OnDestroy() override;
    void Fields(FieldList& fields) override;

private:
    Ref<Shader> grayShader;
    std::string grayFloatName = "_EffectAmount";
    float grayValue = 1;
    Ref<Material> grayMaterial;
};

}  // namespace Rungs::Brask::UI
