/*
 * Holds named numbers for a shader and works out from them how far to desaturate. The shader only
 * names the float; the value is looked up in the material at each call, so a change shows in the
 * next frame drawn.
 */
#include "engine/render/material.h"

#include "engine/core/engine.h"
#include "engine/stored/fields.h"

namespace Rungs {

void Shader::Fields(FieldList& fields) {
    fields("blend", blend);
    fields("greyFloat", greyFloat);
}

float Material::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(floats, name, &NamedFloat::name);
    return found == floats.end() ? 0 : found->value;
}

void Material::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(floats, name, &NamedFloat::name);
    if (found == floats.end()) {
        floats.push_back({std::string(name), value});
    } else {
        found->value = value;
    }
    RequestRedraw();
}

float Material::Grey() const {
    const float amount = shader ? GetFloat(shader->greyFloat) : 0;
    // The comparison sends negative values and NaN to 0. CachedMesh compares greys for equality,
    // and a NaN would make it rebuild at every draw.
    return amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Material::Fields(FieldList& fields) {
    fields("shader", shader);
    fields("mainTexture", mainTexture);
    fields("floats", floats);
}

void Material::NamedFloat::Fields(FieldList& fields) {
    fields("name", name);
    fields("value", value);
}

}  // namespace Rungs
