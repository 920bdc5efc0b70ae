#include "engine/assets/object_builder.h"

#include "engine/assets/includes.h"
#include "engine/assets/object_path.h"
#include "engine/core/engine.h"
#include "engine/stored/fields.h"
#include "engine/stored/type_registry.h"

namespace Rungs {
namespace {

/// A member that starts with a capital is a component; null is how an includer takes one away.
bool IsComponent(const Stored::Member& member) {
    return member.name[0] >= 'A' && member.name[0] <= 'Z' && !member.value.IsNull();
}

/// "Timer#2" is a second `Timer`.
std::string_view TypeOf(const Stored::Member& member) {
    return std::string_view(member.name).substr(0, member.name.find('#'));
}

const ComponentKind& KindOf(const Stored::Member& member) {
    const ComponentKind* kind = Engine::Current().Types().FindComponent(TypeOf(member));
    if (!kind) throw FormatError("unknown component \"" + member.name + "\"");
    return *kind;
}

const Stored::Member* FindTransform(const Stored& description) {
    const Stored::Member* found = nullptr;
    for (const Stored::Member& member : description.AsMembers()) {
        if (!IsComponent(member) || !Engine::Current().Types().IsTransform(TypeOf(member))) continue;
        if (found) throw FormatError("an object has only one transform");
        found = &member;
    }
    return found;
}

std::span<const Stored> ChildrenOf(const Stored& description) {
    const Stored* children = description.Find("children");
    return children ? children->AsList() : std::span<const Stored>();
}

}  // namespace

Ref<SceneObject> ObjectBuilder::Place(SceneObject& built, const Ref<Transform>& parent) {
    return SceneObject::Place(built.Detach(), parent);
}

void ObjectBuilder::BuildObject(const Stored& description, const std::string& defaultName,
                                SceneObject& holder) {
    Reporting([&] {
        Stored expanded = ExpandIncludes(description, *this);
        if (!description.Find("name") && !defaultName.empty()) expanded["name"] = defaultName;
        FillObjects(expanded, MakeObjects(expanded, holder));
    });
}

void ObjectBuilder::BuildScene(const Stored& description, SceneObject& holder) {
    Reporting([&] {
        const Stored expanded = ExpandIncludes(description, *this);
        for (const auto& [name, value] : expanded.AsMembers()) {
            if (name != "children" && name != "include" && name != "name") {
                throw FormatError("a scene has no \"" + name + "\"");
            }
        }
        const auto roots = ChildrenOf(expanded);
        for (const Stored& root : roots) MakeObjects(root, holder);
        for (int i = 0; i < holder.ChildCount(); ++i) FillObjects(roots[i], holder.Child(i));
    });
}

SceneObject& ObjectBuilder::MakeObjects(const Stored& description, SceneObject& parent) {
    SceneObject* object = nullptr;
    Within(PlaceOf(description), [&] {
        const Stored::Member* transform = FindTransform(description);
        object = &parent.Adopt(
            SceneObject::Detached({}, transform ? KindOf(*transform) : kComponentKind<Transform>));
        for (const Stored::Member& member : description.AsMembers()) {
            if (&member == transform) {
                described[&member.value] = object->transform;
            } else if (IsComponent(member)) {
                described[&member.value] = &object->Attach(KindOf(member).make(), KindOf(member));
            } else if (member.name == "name") {
                object->name = member.value.AsText();
            } else if (member.name == "active") {
                object->active = member.value.AsBool();
            } else if (member.name == "layer") {
                StoredForm<int>::Load(member.value, object->layer, *this);
            } else if (member.name != "children" && member.name != "include" && !member.value.IsNull()) {
                throw FormatError("unknown field \"" + member.name + "\"");
            }
        }
        for (const Stored& child : ChildrenOf(description)) MakeObjects(child, *object);
    });
    return *object;
}

void ObjectBuilder::FillObjects(const Stored& description, SceneObject& object) {
    Within(PlaceOf(description), [&] {
        reading = &object;
        for (const Stored::Member& member : description.AsMembers()) {
            if (!IsComponent(member)) continue;
            Within(member.name, [&] { FillComponent(member.value, *described.at(&member.value)); });
        }
        const auto children = ChildrenOf(description);
        for (std::size_t i = 0; i < children.size(); ++i) FillObjects(children[i], *object.children[i]);
    });
}

void ObjectBuilder::FillComponent(const Stored& fields, Component& component) {
    if (const Stored* enabled = fields.Find("enabled")) component.SetEnabled(enabled->AsBool());
    FieldList::Load(fields, component, *this, "enabled");
}

void ObjectBuilder::Copy(const SceneObject& original, SceneObject& holder) {
    Reporting([&] {
        CopyObjects(original, holder);
        CopyFields(original, *holder.children.back());
    });
}

void ObjectBuilder::CopyObjects(const SceneObject& original, SceneObject& parent) {
    SceneObject& copy = parent.Adopt(SceneObject::Detached(original.name, original.transform->Kind()));
    copy.active = original.active;
    copy.layer = original.layer;
    copies[&original] = &copy;
    for (const auto& component : original.components) {
        const ComponentKind& kind = component->Kind();
        if (!kind.make)
            throw InvalidOperationError("a component without a default constructor cannot be copied");
        Component& made =
            component.get() == original.transform ? *copy.transform : copy.Attach(kind.make(), kind);
        made.SetEnabled(component->IsEnabled());
        copies[component.get()] = &made;
    }
    for (const auto& child : original.children) CopyObjects(*child, copy);
}

void ObjectBuilder::CopyFields(const SceneObject& original, SceneObject& copy) {
    for (std::size_t i = 0; i < original.components.size(); ++i) {
        FieldList::Load(FieldList::Save(*original.components[i]), *copy.components[i], *this);
    }
    for (std::size_t i = 0; i < original.children.size(); ++i)
        CopyFields(*original.children[i], *copy.children[i]);
}

Referable* ObjectBuilder::Resolve(std::string_view path, Accepts accepts) {
    return &ResolveObjectPath(reading, path, accepts);
}

Referable* ObjectBuilder::Remap(Referable* original) {
    const auto copy = copies.find(original);
    return copy == copies.end() ? original : copy->second;
}

}  // namespace Rungs
