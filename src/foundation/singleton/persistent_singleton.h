#pragma once

#include "foundation/singleton/registered_instance.h"

namespace Rungs {

/// The base of a long-lived service component; `T` is the deriving class. Main thread only.
template <class T>
class PersistentSingleton : public Component {
public:
    /// The registered `T`; failing that the first on an active object, or else one on a new unnamed object.
    static T& Instance() {
        Ref<T>& instance = RegisteredInstance<T>::GetOrFind();
        if (!instance) instance = SceneObject::Create()->AddComponent<T>();
        return *instance;
    }

    /// The first `T` registers and is kept across scene loads; a later one removes itself from its object.
    /// One that `Instance` found before this hook ran is not kept, nor is one whose class replaces the hook.
    void OnCreate() override {
        Ref<T>& instance = RegisteredInstance<T>::Get();
        if (!instance) {
            instance = static_cast<T*>(this);
            Object().KeepAcrossLoads();
        } else if (instance.Get() != this) {
            DestroyImmediate(this);
        }
    }
};

}  // namespace Rungs
