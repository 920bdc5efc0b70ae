/*
 * Turns stored descriptions into object trees and trees back into descriptions. Opening a template
 * builds its tree under a holder that belongs to no scene, and instantiating copies a tree into a
 * fresh holder, then places the result under the wanted parent. Text takes the same road, except
 * that it is parsed and built instead of copied. The temporary holders last only for the call.
 */
#include "engine/assets/template.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/object_builder.h"
#include "engine/assets/object_path.h"
#include "engine/core/engine.h"
#include "engine/stored/fields.h"

namespace Rungs {
namespace {

/// Sits on a template's holder, and leads from the dormant objects back to their asset.
struct TemplateMark final : Component {
    explicit TemplateMark(const Template& owner) : owner(owner) {}
    const Template& owner;
};

// Writes only what departs from the defaults: an active object on layer 0 with enabled components
// gets no entry for any of these. The same root goes down to every child, so references are judged
// against the whole described tree, not the branch at hand.
Stored Describe(const SceneObject& object, const SceneObject& root) {
    Stored description;
    description["name"] = object.Name();
    if (!object.IsActive()) description["active"] = false;
    if (object.Layer() != 0) description["layer"] = std::int64_t{object.Layer()};
    for (const auto& component : object.Components()) {
        Stored fields = FieldList::Save(*component);
        if (!component->IsEnabled()) fields["enabled"] = false;
        ReplaceReferencesWithPaths(fields, &object, &root);
        description[ComponentKey(*component)] = std::move(fields);
    }
    Stored::List children;
    for (const auto& child : object.Children()) children.push_back(Describe(*child, root));
    if (!children.empty()) description["children"] = std::move(children);
    return description;
}

}  // namespace

void Template::Open(const std::filesystem::path&) {
    holder = ObjectBuilder::NewHolder();
    holder->AddComponent<TemplateMark>(*this);
    ObjectBuilder(Path() + ".json")
        .BuildObject(Engine::Current().GetAssets().Document(Path()), Name(), *holder);
}

const Template* Template::Holding(const SceneObject& object) {
    // The mark sits on the holder, at the top of the template's tree. Copies are built under
    // holders without one, so they give null.
    const auto* mark = object.Top().Peek<TemplateMark>();
    return mark ? &mark->owner : nullptr;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent) {
    const Ref<Component> transform = InstantiateComponent(&original->GetTransform(), parent);
    return transform ? &transform->Object() : nullptr;
}

Ref<Component> InstantiateComponent(const Ref<Component>& original, const Ref<Transform>& parent) {
    const auto holder = ObjectBuilder::NewHolder();
    ObjectBuilder builder(original->Object().Path());
    builder.Copy(original->Object(), *holder);
    // Remap needs the finished copy to find the counterpart. The reference is taken before
    // placing, because hooks run there and may destroy the copy; Instantiate then sees null and
    // returns null.
    Ref<Component> copy = static_cast<Component*>(builder.Remap(original.Get()));
    ObjectBuilder::Place(holder->Child(0), parent);
    return copy;
}

Ref<SceneObject> InstantiateJson(std::string_view json, const Ref<Transform>& parent) {
    const auto holder = ObjectBuilder::NewHolder();
    ObjectBuilder builder("text");
    Stored description;
    builder.Reporting([&] { description = Stored::Parse(json); });
    builder.BuildObject(description, {}, *holder);
    return ObjectBuilder::Place(holder->Child(0), parent);
}

std::string ObjectToJson(const SceneObject& object) {
    return Describe(object, object).ToJson();
}

}  // namespace Rungs
