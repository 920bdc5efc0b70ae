#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace Rungs {

/// A way of shading. "Shaders/Grey" and "Shaders/Additive" are among the assets.
class Shader final : public DataAsset {
public:
    void Fields(FieldList& fields) override;

    BlendMode blend = BlendMode::Alpha;
    /// The name of the material's float that desaturates what is drawn, from 0 to 1; empty for none.
    std::string greyFloat;
};

/// A shader with values for it. Everything that uses a material shows a change to it at once.
/// Make one by code with `Assets::Create<Material>(shader)`.
class Material final : public DataAsset {
public:
    Material() = default;
    explicit Material(Ref<Shader> shader) : shader(std::move(shader)) {}

    /// The picture for meshes that bring none of their own.
    Ref<Sprite> MainTexture() const { return mainTexture; }

    /// 0 for a name that was never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    float Grey() const;
    BlendMode Blend() const { return shader ? shader->blend : BlendMode::Alpha; }

    void Fields(FieldList& fields) override;

private:
    struct NamedFloat {
        void Fields(FieldList& fields);

        std::string name;
        float value = 0;
    };

    Ref<Shader> shader;
    Ref<Sprite> mainTexture;
    std::vector<NamedFloat> floats;
};

}  // namespace Rungs
