#pragma once

#include "base/core/type_name.h"
#include "foundation/singleton/registered_instance.h"

// The older singleton bases; `T` is the deriving class. New services use `Rungs::PersistentSingleton`.
// Main thread only.
namespace Rungs::KelpBase::Base::DesignPattern {

/// A component that outlives scene loads, but is never created on demand.
template <class T>
class PersistentSingleton : public Component {
public:
    /// The registered `T`, or else the first on an active object. May be empty.
    static Ref<T> Instance() { return RegisteredInstance<T>::GetOrFind(); }

    /// Destroys this whole object if any `T` is registered, even if `Instance` registered this very one.
    void OnCreate() override {
        Ref<T>& instance = RegisteredInstance<T>::Get();
        if (instance) return Destroy(&Object());
        instance = GetComponent<T>();
        Object().KeepAcrossLoads();
    }
};

/// A component that is looked for in the scene.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Empty, with a warning, when no active object has a `T`.
    static Ref<T> Instance() {
        const Ref<T>& instance = RegisteredInstance<T>::GetOrFind();
        if (!instance) Log::Warning(TypeName(typeid(T)) + " == null.");
        return instance;
    }

    /// Whichever `T` is destroyed, the next `Instance` searches again.
    void OnDestroy() override { RegisteredInstance<T>::Get() = nullptr; }
};

/// A plain object, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return Slot<T>(); }
};

}  // namespace Rungs::KelpBase::Base::DesignPattern
