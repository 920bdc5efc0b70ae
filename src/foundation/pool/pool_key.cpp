/*
 * Resolves a pool id by testing which alternative its variant holds, for folding, printing and
 * hashing. PoolManager stores and looks up pools under the normalized form, so equality and
 * hashing here can stay case-sensitive.
 */
#include "foundation/pool/pool_key.h"

#include "base/text/culture.h"
#include "engine/core/environment.h"
#include "engine/core/scene_object.h"

namespace Rungs::Brask::PoolSystem {

PoolKey PoolKey::Normalized() const {
    const auto* text = std::get_if<std::string>(&value);
    return text ? CurrentCulture().ToLower(*text) : *this;
}

std::string PoolKey::ToString() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<Number>(&value)) return std::to_string(number->value);
    if (const auto* target = std::get_if<Ref<const Referable>>(&value)) {
        if (const auto object = target->As<const SceneObject>()) return object->Name();
        if (const auto component = target->As<const Component>()) return component->Object().Name();
    }
    return "null";
}

std::size_t PoolKey::Hash::operator()(const PoolKey& key) const {
    if (const auto* text = std::get_if<std::string>(&key.value)) return std::hash<std::string>()(*text);
    // The type is left out of the hash, so the integer 3 and an enum member worth 3 collide;
    // operator== compares the type too and keeps them apart.
    if (const auto* number = std::get_if<Number>(&key.value)) return static_cast<std::size_t>(number->value);
    const auto* target = std::get_if<Ref<const Referable>>(&key.value);
    return target ? std::hash<Ref<const Referable>>()(*target) : 0;
}

}  // namespace Rungs::Brask::PoolSystem
