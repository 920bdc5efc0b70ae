#include "engine/assets/object_path.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/core/engine.h"
#include "engine/stored/type_registry.h"

namespace Rungs {
namespace {

/// Cuts the text up to the next `separator` off the front of `text`.
std::string_view CutAt(char separator, std::string_view& text) {
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

SceneObject* ShallowestNamed(const SceneObject& scope, std::string_view name) {
    for (std::vector<const SceneObject*> level = {&scope}; !level.empty();) {
        SceneObject* found = nullptr;
        for (const SceneObject* object : std::exchange(level, {})) {
            for (const auto& child : object->Children()) {
                level.push_back(child.get());
                if (child->Name() != name) continue;
                if (found) throw FormatError("\"" + std::string(name) + "\" could mean more than one object");
                found = child.get();
            }
        }
        if (found) return found;
    }
    return nullptr;
}

SceneObject* NearestNamed(const SceneObject& from, std::string_view name) {
    for (const SceneObject* scope = &from; scope; scope = scope->Parent()) {
        if (SceneObject* found = ShallowestNamed(*scope, name)) return found;
    }
    return ShallowestNamed(from.Top(), name);
}

/// The object's name, with its number among its namesakes when it is not the first.
std::string StepTo(const SceneObject& object) {
    const auto& siblings = object.Parent()->Children();
    const auto earlier = std::count_if(siblings.begin(), siblings.begin() + object.SiblingIndex(),
                                       [&](const auto& sibling) { return sibling->Name() == object.Name(); });
    return earlier == 0 && !object.Name().empty() ? object.Name()
                                                  : object.Name() + "[" + std::to_string(earlier) + "]";
}

SceneObject* Step(SceneObject& from, std::string_view step) {
    if (step == ".") return &from;
    if (step == "..") return from.Parent();
    for (const auto& child : from.Children()) {
        if (step.starts_with(child->Name()) && (child->Name() == step || StepTo(*child) == step))
            return child.get();
    }
    return nullptr;
}

SceneObject* FindByPath(SceneObject* from, std::string_view path) {
    if (path.starts_with('@')) {
        path.remove_prefix(1);
        from = Assets::Require<Template>(CutAt('@', path))->Root().Get();
    } else if (from && !path.starts_with('.')) {
        from = NearestNamed(*from, CutAt('/', path));
    }
    while (from && !path.empty()) from = Step(*from, CutAt('/', path));
    return from;
}

std::string RelativePath(const SceneObject& from, const SceneObject& to) {
    if (&from == &to) return ".";
    if (!to.IsWithin(from)) return "../" + RelativePath(*from.Parent(), to);
    return RelativePath(from, *to.Parent()) + "/" + StepTo(to);
}

Stored PathTo(Referable* target, const SceneObject* from, const SceneObject* root) {
    if (const auto* asset = dynamic_cast<Asset*>(target))
        return asset->Path().empty() ? Stored() : asset->Path();
    const auto* component = dynamic_cast<Component*>(target);
    const SceneObject* object = component ? &component->Object() : dynamic_cast<SceneObject*>(target);
    if (!object) return {};

    const auto suffix = [&] { return component ? ":" + ComponentKey(*component) : ""; };
    if (root && object->IsWithin(*root)) return RelativePath(*from, *object) + suffix();
    if (const Template* holding = Template::Holding(*object)) {
        return "@" + holding->Path() + "@" + RelativePath(*holding->Root(), *object) + suffix();
    }
    return {};
}

}  // namespace

Referable& ResolveObjectPath(SceneObject* from, std::string_view path, LoadContext::Accepts accepts) {
    std::string_view key = path;
    SceneObject* object = FindByPath(from, CutAt(':', key));
    if (!object) throw FormatError("no object at \"" + std::string(path) + "\"");
    if (key.empty() && accepts(*object)) return *object;

    const ComponentKind* kind = Engine::Current().Types().FindComponent(key.substr(0, key.find('#')));
    for (const auto& component : object->Components()) {
        const bool chosen = key.empty() || (&component->Kind() == kind && ComponentKey(*component) == key);
        if (chosen && accepts(*component)) return *component;
    }
    throw FormatError("\"" + std::string(path) + "\" has no component of the right kind");
}

void ReplaceReferencesWithPaths(Stored& stored, const SceneObject* from, const SceneObject* root) {
    if (const auto* live = stored.If<Ref<Referable>>()) {
        stored = PathTo(live->Get(), from, root);
    } else if (auto* list = stored.If<Stored::List>()) {
        for (Stored& element : *list) ReplaceReferencesWithPaths(element, from, root);
    } else if (auto* members = stored.If<Stored::Members>()) {
        for (Stored::Member& member : *members) ReplaceReferencesWithPaths(member.value, from, root);
    }
}

std::string ComponentKey(const Component& component) {
    int number = 0;
    for (const auto& other : component.Object().Components()) {
        number += &other->Kind() == &component.Kind();
        if (other.get() == &component) break;
    }
    const std::string& name = Engine::Current().Types().NameOf(typeid(component));
    return number == 1 ? name : name + "#" + std::to_string(number);
}

}  // namespace Rungs
