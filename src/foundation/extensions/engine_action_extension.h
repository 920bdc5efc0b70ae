#pragma once

#include "base/core/callback.h"
#include "base/core/exception_text.h"

namespace Rungs::Brask::Extensions::EngineActionExtension {

/// Calls every callback; one that throws is logged as an error, and the rest still run.
template <class T>
void TryInvoke(const CallbackList<T>& action, std::type_identity_t<T> argument) {
    action.ForEach([&](const Callback<T>& callback) {
        try {
            callback(argument);
        } catch (...) {
            Log::Error(ExceptionText(std::current_exception()));
        }
    });
}

}  // namespace Rungs::Brask::Extensions::EngineActionExtension
