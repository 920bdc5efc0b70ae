#pragma once

#include <unordered_map>

#include "engine/core/scene_object.h"
#include "engine/stored/load_context.h"

namespace Rungs {

/// Makes object trees from descriptions and from other trees. All objects and components exist before any
/// field is read, and they are built under a dormant holder, so a failure leaves nothing in the scene.
/// Throws `AssetError`.
class ObjectBuilder final : public LoadContext {
public:
    using LoadContext::LoadContext;

    static std::unique_ptr<SceneObject> NewHolder() { return SceneObject::Holder(false); }
    /// Moves a finished tree from its holder into the scene, and runs its hooks.
    static Ref<SceneObject> Place(SceneObject& built, const Ref<Transform>& parent);

    void BuildObject(const Stored& description, const std::string& defaultName, SceneObject& holder);
    /// The "children" of the description become the holder's.
    void BuildScene(const Stored& description, SceneObject& holder);
    void Copy(const SceneObject& original, SceneObject& holder);

    Referable* Resolve(std::string_view path, Accepts accepts) override;
    Referable* Remap(Referable* original) override;

private:
    SceneObject& MakeObjects(const Stored& description, SceneObject& parent);
    void FillObjects(const Stored& description, SceneObject& object);
    void FillComponent(const Stored& fields, Component& component);
    void CopyObjects(const SceneObject& original, SceneObject& parent);
    void CopyFields(const SceneObject& original, SceneObject& copy);

    /// The object whose fields are being read; references start from it.
    SceneObject* reading = nullptr;
    std::unordered_map<const Stored*, Component*> described;
    std::unordered_map<const Referable*, Referable*> copies;
};

}  // namespace Rungs
