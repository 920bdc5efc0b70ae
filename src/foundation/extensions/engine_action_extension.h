#pragma once

#include <exception>

#include "base/core/callback.h"

namespace Rungs::Brask::Extensions::EngineActionExtension {

/// Calls every callback; one that throws is logged as an error, and the rest still run.
template <class T>
void TryInvoke(const CallbackList<T>& action, std::type_identity_t<T> argument) {
    action.ForEach([&](const Callback<T>& callback) {
        try {
            callback(argument);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    });
}

}  // namespace Rungs::Brask::Extensions::EngineActionExtension
