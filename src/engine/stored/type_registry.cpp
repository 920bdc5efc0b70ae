/*
 * Keeps two tables: classes by name, and the methods that listeners may call. A class name leads
 * either to a component kind or to functions that make a fresh object, so the lookups for one sort
 * answer null for the other. Methods stand apart from the class entries, so a base class can offer
 * them without being nameable itself.
 */
#include "engine/stored/type_registry.h"

#include "base/core/error.h"
#include "engine/core/scene_object.h"

namespace Rungs {

TypeRegistry::TypeRegistry() {
    Add<Transform>("Transform");
    MethodsOf<SceneObject>().Method("SetActive", &SceneObject::SetActive);
}

void TypeRegistry::Insert(std::string name, const Entry& entry) {
    // `emplace` would silently keep the old entry, so a repeated name has to be caught first.
    if (Find(name)) throw DuplicateKeyError("The type " + name + " is registered twice");
    entries.emplace(std::move(name), entry);
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

const ComponentKind* TypeRegistry::FindComponent(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->component : nullptr;
}

bool TypeRegistry::IsTransform(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry && entry->isTransform;
}

std::unique_ptr<Storable> TypeRegistry::Make(std::string_view name) const {
    const Entry* entry = Find(name);
    // Components have an entry but no `make`, so they give null just like unknown names.
    return entry && entry->make ? entry->make() : nullptr;
}

std::shared_ptr<Storable> TypeRegistry::MakeShared(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry && entry->makeShared ? entry->makeShared() : nullptr;
}

const std::string& TypeRegistry::NameOf(std::type_index type) const {
    // A linear search in name order: a type registered under two names yields the alphabetically
    // first.
    for (const auto& [name, entry] : entries) {
        if (entry.type == type) return name;
    }
    throw KeyNotFoundError(std::string("The type ") + type.name() + " is not registered");
}

const BindableMethod* TypeRegistry::FindMethod(Referable& target, std::string_view name,
                                               std::type_index parameter) const {
    for (auto [method, end] = methods.equal_range(name); method != end; ++method) {
        // One name may stand for several classes or parameter types. The parameter must match
        // exactly, so an `int` does not find a method taking `float`; among equal matches the
        // first registered wins.
        if (method->second.parameter == parameter && method->second.belongsTo(target)) return &method->second;
    }
    return nullptr;
}

}  // namespace Rungs
