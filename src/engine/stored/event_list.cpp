/*
 * Finds the method that a stored listener names and calls it. `Check` and `Call` share one search,
 * `WithMethod`, so a listener is looked up at each event by the same rules that accepted it when
 * it was bound.
 */
#include "engine/stored/event_list.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/stored/fields.h"
#include "engine/stored/type_registry.h"

namespace Rungs {
namespace {

/// Hands `use` the listener's method, its receiver and the argument; false when there is no such method.
template <class Use>
bool WithMethod(const StoredListener& listener, std::type_index eventType, const void* eventArgument,
                Use use) {
    const auto onReceiver = [&](Referable& receiver, std::type_index parameter, const void* argument) {
        const BindableMethod* method =
            Engine::Current().Types().FindMethod(receiver, listener.method, parameter);
        if (method) use(*method, receiver, argument);
        return method != nullptr;
    };
    const auto taking = [&](std::type_index parameter, const void* argument) {
        // The target itself comes first, then its components in order; the first match ends the
        // search.
        if (onReceiver(*listener.target, parameter, argument)) return true;
        if (const auto object = listener.target.As<SceneObject>()) {
            for (const auto& component : object->Components()) {
                if (onReceiver(*component, parameter, argument)) return true;
            }
        }
        return false;
    };
    const auto given = [&](const auto& value) { return taking(typeid(value), &value); };

    const Stored& stored = listener.argument;
    // Without a stored argument, a method that takes the event's argument is preferred to one that
    // takes none.
    if (stored.IsNull()) return taking(eventType, eventArgument) || taking(typeid(void), nullptr);
    if (const auto* flag = stored.If<bool>()) return given(*flag);
    if (const auto* text = stored.If<std::string>()) return given(*text);
    // A stored 3 is tried as an int on the target and its components before it is tried as a
    // float; 2.5 goes straight to float.
    if (const auto* whole = stored.If<std::int64_t>(); whole && given(static_cast<int>(*whole))) return true;
    return given(static_cast<float>(stored.AsNumber()));
}

}  // namespace

void StoredListener::Fields(FieldList& fields) {
    fields("target", target);
    fields("method", method);
    fields("argument", argument);
}

void StoredListener::Check(std::type_index eventType) const {
    // Only the lookup matters here, so the null argument is never read. The target must be live,
    // since the search dereferences it.
    if (!WithMethod(*this, eventType, nullptr, [](auto&&...) {})) {
        throw FormatError("the target has no method \"" + method + "\" that fits");
    }
}

void StoredListener::Call(std::type_index eventType, const void* eventArgument) const {
    if (!target) return;
    WithMethod(*this, eventType, eventArgument,
               [](const BindableMethod& found, Referable& receiver, const void* value) {
                   found.call(receiver, value);
               });
}

// The header only declares `StoredForm`, so its templates reach the form of the vector through
// this function and `LoadListeners`.
Stored SaveListeners(std::vector<StoredListener>& listeners) {
    return StoredForm<std::vector<StoredListener>>::Save(listeners);
}

std::vector<StoredListener> LoadListeners(const Stored& stored, LoadContext& context) {
    std::vector<StoredListener> listeners;
    StoredForm<std::vector<StoredListener>>::Load(stored, listeners, context);
    return listeners;
}

}  // namespace Rungs
