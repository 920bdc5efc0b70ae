/*
 * Builds the object tree and keeps each node's activity in step with it. A detached tree enters
 * the scene through `Place`, and `SetParent` later moves it with `Detach` and `Adopt`, which hand
 * ownership over. Placing, moving and switching all end the same way: `RefreshActivity` on the
 * object, then `NotifyChildrenChanged` on the hosts. Both run hooks, so the tree is already
 * settled by then. The list of changed components belongs to the `World` and is shared by nested
 * calls.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "base/core/error.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"

namespace Rungs {

std::unique_ptr<SceneObject> SceneObject::Detached(std::string name, const ComponentKind& transformKind) {
    std::unique_ptr<SceneObject> object(new SceneObject);
    object->name = std::move(name);
    // The cast is unchecked, so `transformKind` must make a `Transform`. Attaching it here also
    // makes it the first component.
    object->transform = &static_cast<Transform&>(object->Attach(transformKind.make(), transformKind));
    return object;
}

std::unique_ptr<SceneObject> SceneObject::Holder(bool live) {
    auto holder = Detached({}, kComponentKind<Transform>);
    holder->isHolder = true;
    // A holder has no parent to derive this flag from, so it is set by hand.
    holder->activeInScene = live;
    return holder;
}

Ref<SceneObject> SceneObject::Place(std::unique_ptr<SceneObject> object, const Ref<Transform>& parent) {
    SceneObject& host = parent ? parent->Object() : Engine::Current().GetWorld().Root();
    SceneObject& placed = host.Adopt(std::move(object));
    placed.RefreshActivity();
    host.NotifyChildrenChanged();
    return &placed;
}

std::string SceneObject::Path() const {
    // `Parent` hides the holder, so a root's path has no leading '/'.
    return Parent() ? Parent()->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) == value || dying) return;
    // Hooks in `RefreshActivity` may move the object, so the host is remembered first.
    SceneObject& host = *parent;
    RefreshActivity();
    host.NotifyChildrenChanged();
}

void SceneObject::KeepAcrossLoads() {
    if (Parent()) transform->SetParent(nullptr);
    // Set after the move, because `SetParent` overwrites `kept` with what the former parents gave.
    kept = true;
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw IndexError(Path() + " has no child " + std::to_string(index));
    return *children[index];
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        // A namesake that lacks the rest of the path does not end the search: for "A/B", a second
        // "A" is tried when the first has no "B".
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent) {
    SceneObject& host = newParent ? *newParent : Engine::Current().GetWorld().Root();
    if (dying || &host == parent) return;
    // `IsWithin` also holds for the object itself. Without this test the tree could become a cycle
    // cut off from the root.
    if (host.dying || host.IsWithin(*this))
        throw InvalidOperationError(Path() + " cannot move into " + host.Path());

    SceneObject& formerHost = *parent;
    // Only a root's flag counts, so a child of a kept root takes the value along in case it
    // becomes a root itself.
    kept = IsKeptAcrossLoads();
    host.Adopt(Detach());
    RefreshActivity();
    // The walk uses a list of references made beforehand, since a hook may destroy components or
    // change the tree.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>()) {
        if (component && component->running) component->RunHook(&Component::OnParentChanged);
    }
    formerHost.NotifyChildrenChanged();
    host.NotifyChildrenChanged();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (dying) return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to) return;
    // With A B C D, moving A to 2 rotates the first three into B C A D, and moving D to 1 gives A
    // D B C. The others keep their order.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    parent->NotifyChildrenChanged();
}

// Runs no hook: the caller follows with `CatchUp` or `RefreshActivity`. Only the address of `kind`
// is kept, so it must outlive the component.
Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentKind& kind) {
    component->object = this;
    component->kind = &kind;
    return *components.emplace_back(std::move(component));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise destroy the object. Its `parent` still
    // names the old host until `Adopt` replaces it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void SceneObject::RefreshActivity() {
    // Plain pointers are safe: nothing is freed before the frame ends.
    std::vector<Component*>& changed = Engine::Current().GetWorld().activityChanges;
    // This call owns the entries from `first` to `end`. A nested call appends beyond them and
    // trims its own before returning. Indices are used because that growth may move the array.
    const std::size_t first = changed.size();
    CollectActivityChanges(changed);
    const std::size_t end = changed.size();

    const auto byOrder = [](Component* a, Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); };
    // `std::stable_sort` may allocate a buffer, so a list already in order skips it.
    if (!std::is_sorted(changed.begin() + first, changed.end(), byOrder)) {
        std::stable_sort(changed.begin() + first, changed.end(), byOrder);
    }
    if (!activeInScene) {
        for (std::size_t i = first; i < end; ++i) changed[i]->StopAllRoutines();
    }
    for (std::size_t i = first; i < end; ++i) changed[i]->CatchUp();
    changed.resize(first);
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& changed) {
    if (!isHolder) {
        const bool now = active && !dying && parent->activeInScene;
        // An unchanged object ends the walk, as its descendants depend on its flag. Switching on a
        // child of an inactive parent thus changes nothing below it.
        if (std::exchange(activeInScene, now) == now) return;
        for (const auto& component : components) changed.push_back(component.get());
    }
    for (const auto& child : children) child->CollectActivityChanges(changed);
}

void SceneObject::NotifyChildrenChanged() {
    if (!activeInScene) return;
    RequestRedraw();
    // A hook may add a component, which would invalidate an iterator.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->running) components[i]->RunHook(&Component::OnChildrenChanged);
    }
}

}  // namespace Rungs
