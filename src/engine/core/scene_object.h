#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace Rungs {

/// A node of the scene. It owns its children and its components; everything else holds a `Ref`.
/// Main thread only.
class SceneObject final : public Referable {
public:
    /// A new active object in the current scene, whose transform is a `TransformType`.
    template <class TransformType = Transform>
    static Ref<SceneObject> Create(std::string name = {}, const Ref<Transform>& parent = {}) {
        return Place(Detached(std::move(name), kComponentKind<TransformType>), parent);
    }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down to this object, joined by '/'.
    std::string Path() const;
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    /// The object's own flag.
    bool IsActive() const { return active; }
    /// Its own flag and every parent's. Never true inside a template or a scene that is still loading.
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    /// Lets the object outlive scene loads. One that has a parent moves to the root first.
    void KeepAcrossLoads();
    bool IsKeptAcrossLoads() const { return Parent() ? Parent()->IsKeptAcrossLoads() : kept; }

    Transform& GetTransform() const { return *transform; }
    /// Null for an object at the root.
    SceneObject* Parent() const { return parent && !parent->isHolder ? parent : nullptr; }
    /// The unseen object that holds the roots of this object's scene or template.
    const SceneObject& Top() const { return parent ? parent->Top() : *this; }
    /// For walks that call no hook and no listener, either of which might change the list.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws `IndexError`.
    SceneObject& Child(int index) const;
    /// The descendant at a path of names such as "Panel/Title", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Keeps the local pose and becomes the last child; null is the root. Throws `InvalidOperationError`
    /// for a parent that is inside this object or is being destroyed.
    void SetParent(SceneObject* newParent);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

    /// On an active object, `OnCreate` and `OnEnable` run inside the call.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... arguments) {
        static_assert(!std::is_base_of_v<Transform, T>, "the transform is chosen in Create");
        auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
        const Ref<T> added = component.get();
        Attach(std::move(component), kComponentKind<T>).CatchUp();
        return added;
    }

    /// In the order added, the transform first. The same caution applies as for `Children`.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, or null. Here `T` may also be a plain interface.
    template <class T>
    T* Peek() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return Peek<T>();
    }
    /// Searches this object and then its descendants, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (T* own = Peek<T>()) return own;
        for (const auto& child : children) {
            if (!includeInactive && !child->active) continue;
            if (Ref<T> found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return {};
    }
    /// Searches this object and then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (T* own = Peek<T>()) return own;
        return Parent() ? Parent()->GetComponentInParent<T>() : Ref<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendOwn(found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        AppendAll(found, includeInactive);
        return found;
    }

private:
    friend class World;
    friend class ObjectBuilder;

    SceneObject() = default;
    static std::unique_ptr<SceneObject> Detached(std::string name, const ComponentKind& transformKind);
    /// The unseen parent of root objects: of the scene when `live`, otherwise of objects that lie dormant.
    static std::unique_ptr<SceneObject> Holder(bool live);
    /// Puts a detached tree into the scene and runs its hooks.
    static Ref<SceneObject> Place(std::unique_ptr<SceneObject> object, const Ref<Transform>& parent);

    Component& Attach(std::unique_ptr<Component> component, const ComponentKind& kind);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    /// Brings the whole subtree's activity up to date, and only then runs the hooks that this makes due.
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    void NotifyChildrenChanged();

    template <class T>
    void AppendOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    template <class T>
    void AppendAll(std::vector<Ref<T>>& found, bool includeInactive) const {
        AppendOwn(found);
        for (const auto& child : children) {
            if (includeInactive || child->active) child->AppendAll(found, includeInactive);
        }
    }

    std::string name;
    SceneObject* parent = nullptr;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    int layer = 0;
    bool active = true;
    bool activeInScene = false;
    bool kept = false;
    bool isHolder = false;
    bool dying = false;
};

/// Destroys the object with all that it owns, or the one component, at the end of the frame.
/// All of these ignore what is already gone.
void Destroy(const Ref<SceneObject>& object);
void Destroy(const Ref<Component>& component);
/// Runs the last hooks and makes references false at once. The memory stays until the frame ends.
void DestroyImmediate(const Ref<SceneObject>& object);
void DestroyImmediate(const Ref<Component>& component);

template <class T>
Ref<T> Component::GetComponent() const {
    return object->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return object->GetComponentInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return object->GetComponentInParent<T>();
}

}  // namespace Rungs
