#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/scene/scene_graphic.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"

namespace Rungs::Brask::UI {

/// Greys things through one float of a material of its own, which is made on first use and ends with it.
class GreyMaterialEffect : public Component {
public:
    /// The stored state, which `SetGrey` leaves alone.
    bool IsGrey() const { return isGrey; }
    void SetIsGrey(bool value);
    /// Shows a state without storing it.
    virtual void SetGrey(bool value);

    /// With "updateOnStart" it shows grey, whatever the stored state.
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Fields(FieldList& fields) override;

protected:
    /// Called once, to give the new material to all that it greys.
    virtual void HandOut(const Ref<Material>& material) = 0;

private:
    Ref<Shader> shaderGrey;
    std::string keyFloatGrey = "_EffectAmount";
    float valueNormal = 0, valueGrey = 1;
    bool isGrey = false, updateOnStart = false;
    Ref<Material> matGrey;
};

/// For images, with a button and labels. The labels' own colours are noted at the first call.
class GreyEffect final : public GreyMaterialEffect {
public:
    Ref<Button> ButtonAttached() const { return button; }
    void SetGrey(bool value) override;

    void Fields(FieldList& fields) override;

private:
    void HandOut(const Ref<Material>& material) override;

    Ref<Button> button;
    bool deactiveButtonWhenGrey = true;
    std::vector<Ref<Image>> listImage;
    std::vector<Ref<TextLabel>> listText;
    Color colorTextGrey{0.5f, 0.5f, 0.5f, 1};
    std::unordered_map<Ref<TextLabel>, Color> dictColorTextNormal;
};

class GreyEffectWorldSprite final : public GreyMaterialEffect {
public:
    void Fields(FieldList& fields) override;

private:
    void HandOut(const Ref<Material>& material) override;

    std::vector<Ref<SceneSprite>> listWorldSprite;
};

}  // namespace Rungs::Brask::UI
