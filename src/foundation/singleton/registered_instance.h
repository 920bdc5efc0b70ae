#pragma once

#include "engine/core/slot.h"
#include "engine/core/world.h"

namespace Rungs {

/// The component of type `T` that a singleton base has registered.
template <class T>
struct RegisteredInstance {
    /// False when none is registered, or it has been destroyed.
    static Ref<T>& Get() { return Slot<RegisteredInstance>().instance; }

    /// Registers the first `T` on an active object, unless a live one is registered already.
    static Ref<T>& GetOrFind() {
        Ref<T>& registered = Get();
        if (!registered) registered = FindComponent<T>();
        return registered;
    }

    Ref<T> instance;
};

}  // namespace Rungs
