#pragma once

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"

namespace Rungs {

/// An object tree described in a JSON file. Its objects lie dormant: they are in no scene and run no hooks,
/// and are there to be copied with `Instantiate`.
class Template final : public Asset {
public:
    static constexpr std::array kExtensions = {".json"};

    Ref<SceneObject> Root() const { return &holder->Child(0); }

    /// The template that `object` lies in, or null.
    static const Template* Holding(const SceneObject& object);

private:
    void Open(const std::filesystem::path& file) override;

    std::unique_ptr<SceneObject> holder;
};

/// Copies an object, from a template or from the scene, with its children and the stored fields of all
/// their components. References within the original point into the copy. The copy has the same name and
/// local pose, and its hooks run inside the call.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent = {});

/// Copies the component's whole object, and gives the component's counterpart.
Ref<Component> InstantiateComponent(const Ref<Component>& original, const Ref<Transform>& parent);

template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {}) {
    return InstantiateComponent(original, parent).template As<T>();
}

inline Ref<SceneObject> Instantiate(const Ref<Template>& original, const Ref<Transform>& parent = {}) {
    return Instantiate(original->Root(), parent);
}

/// Builds an object in the scene from text in the form of a template file. Throws `AssetError`.
Ref<SceneObject> InstantiateJson(std::string_view json, const Ref<Transform>& parent = {});

/// The object in the form of a template file. References to scene objects outside it become null.
std::string ObjectToJson(const SceneObject& object);

}  // namespace Rungs
