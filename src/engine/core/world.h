#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"

namespace Rungs {

/// Owns every object of the running scene, calls the recurring hooks and carries out destruction.
/// Driven by the `Engine`; game code needs only the searches below the class.
class World {
public:
    World();

    /// Its children are the root objects.
    SceneObject& Root() const { return *root; }

    void RunFirstFrameHooks();
    void RunFixedStepHooks() { Run(fixedStepping, &Component::OnFixedStep); }
    void RunFrameHooks() { Run(framed, &Component::OnFrame); }
    void RunLateFrameHooks() { Run(lateFramed, &Component::OnLateFrame); }
    void NotifyPause(bool paused);
    void NotifyQuit();

    /// Destroys the root objects that are not kept, then moves the children of `scene` in and wakes them.
    void ReplaceScene(SceneObject& scene);
    void DestroyEverything();

    void DestroyLater(const Ref<SceneObject>& object) { doomedObjects.push_back(object); }
    void DestroyLater(const Ref<Component>& component) { doomedComponents.push_back(component); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Keeps the memory of something whose life has ended until the end of the frame.
    void Bury(std::unique_ptr<Referable> remains) { graveyard.push_back(std::move(remains)); }
    /// Carries out the deferred destructions and frees memory. No hook may be on the stack.
    void FinishDestruction();

private:
    friend class Component;
    friend class SceneObject;
    using Components = std::vector<Ref<Component>>;

    void AwaitFirstFrame(Component& component) { starting.push_back(&component); }
    void Start(Component& component);
    void DestroyRoots(bool keptToo);
    static void Run(Components& components, void (Component::*hook)());
    static void MarkDying(SceneObject& object);
    static void EndLives(SceneObject& object);

    std::unique_ptr<SceneObject> root;
    Components starting, fixedStepping, framed, lateFramed, doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<std::unique_ptr<Referable>> graveyard;
    /// A stack that nested activations share, so that switching an object on allocates nothing.
    std::vector<Component*> activityChanges;
};

/// The parent of the running scene's root objects.
SceneObject& SceneRoot();

/// The first `T` in the scene, depth first.
template <class T>
Ref<T> FindComponent(bool includeInactive = false) {
    return SceneRoot().GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    return SceneRoot().GetComponentsInChildren<T>(includeInactive);
}

/// The object at a path of names from the root, active or not.
inline Ref<SceneObject> FindObject(std::string_view path) {
    return SceneRoot().Find(path);
}

}  // namespace Rungs
