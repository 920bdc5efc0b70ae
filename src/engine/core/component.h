#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "base/core/callback.h"
#include "base/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/stored/storable.h"

namespace Rungs {

class Component;
class SceneObject;
class Transform;

/// What the engine knows of a component class: how to make another, and which recurring hooks it has.
struct ComponentKind {
    std::unique_ptr<Component> (*make)();
    bool hasFrame, hasLateFrame, hasFixedStep;
};

/// A piece of behaviour, owned by its scene object. Main thread only.
///
/// Hooks are called by the engine, which logs what they throw. From any of them a component may destroy
/// itself, deactivate its object or load a scene. A constructor must not reach for the object: use
/// `OnCreate`.
class Component : public Referable, public Storable {
public:
    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Shorthands for the object's searches; defined in scene_object.h.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Runs the first step inside the call. The routine ends with this component and when its object is
    /// deactivated, not when the component is merely disabled. On an inactive object it logs an error.
    RoutineHandle StartRoutine(Routine routine);
    /// Harmless for a routine that has ended.
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    /// Among components whose hooks are due together, lower orders run first. Must not change.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which the component is enabled.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run. References to this object are still true here.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// This object or one above it got another parent. Only while active and enabled.
    virtual void OnParentChanged() {}
    /// A direct child came, went, moved among its siblings or was (de)activated. Only while active and
    /// enabled.
    virtual void OnChildrenChanged() {}

    const ComponentKind& Kind() const { return *kind; }

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineScheduler;

    /// Calls whichever of `OnCreate`, `OnEnable` and `OnDisable` are owed.
    void CatchUp();
    void NotifyDestroyed();
    void LogFailure() const;

    template <class... Args>
    void RunHook(void (Component::*hook)(Args...), Args... arguments) {
        try {
            (this->*hook)(arguments...);
        } catch (...) {
            LogFailure();
        }
    }

    enum class Stage { Added, Created, Started, Destroyed };

    SceneObject* object = nullptr;
    const ComponentKind* kind = nullptr;
    std::vector<RoutineHandle> routines;
    Stage stage = Stage::Added;
    bool enabled = true;
    bool running = false;
    bool dying = false;
};

/// A hook that a class leaves alone still belongs to `Component`, and is never scheduled for it.
template <class Hook>
concept InheritedHook = std::same_as<Hook, void (Component::*)()>;

template <class T>
constexpr ComponentKind DescribeComponent() {
    ComponentKind kind{nullptr, true, true, true};
    if constexpr (std::is_default_constructible_v<T>) {
        kind.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    if constexpr (requires { requires InheritedHook<decltype(&T::OnFrame)>; }) kind.hasFrame = false;
    if constexpr (requires { requires InheritedHook<decltype(&T::OnLateFrame)>; }) kind.hasLateFrame = false;
    if constexpr (requires { requires InheritedHook<decltype(&T::OnFixedStep)>; }) kind.hasFixedStep = false;
    return kind;
}

template <class T>
inline constexpr ComponentKind kComponentKind = DescribeComponent<T>();

}  // namespace Rungs
