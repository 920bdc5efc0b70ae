#pragma once

#include <string>

#include "base/core/callback.h"
#include "base/files/file_system.h"
#include "engine/core/slot.h"

namespace Rungs::Brask::SaveGameSystem {

/// A slot. Its listeners hear, on the thread that met it, of each save that could not be opened and each
/// record that could not be read: not damaged, but out of reach. The caller gets the `IoError` as well. Add
/// them at start-up.
struct AccessFailure {
    /// Calls `access`, and reports the `IoError` that leaves it.
    template <class Access>
    static auto Watch(const Access& access) {
        try {
            return access();
        } catch (const IoError& error) {
            Slot<AccessFailure>().listeners.InvokeGuarded(error.what());
            throw;
        }
    }

    CallbackList<const std::string&> listeners;
};

}  // namespace Rungs::Brask::SaveGameSystem
