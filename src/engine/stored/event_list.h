#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "base/core/callback.h"
#include "engine/stored/stored.h"

namespace Rungs {

class FieldList;
template <class T>
struct StoredForm;

/// A listener that is kept in a file: {"target": "popup", "method": "Close"}, with an optional "argument"
/// (a flag, a number or a text). The target is a component, or an object on which one has the method.
struct StoredListener {
    void Fields(FieldList& fields);
    /// Throws `FormatError` unless the target has a method that an event with this argument type can call.
    void Check(std::type_index eventType) const;
    /// The method gets the stored argument if there is one, else the event's if it takes that, else none.
    /// Does nothing once the target is gone.
    void Call(std::type_index eventType, const void* eventArgument) const;

    Ref<Referable> target;
    std::string method;
    Stored argument;
};

/// An event with at most one argument, whose listeners are bound in a file or added by code. The stored ones
/// are called first, and only they are saved and copied.
template <class... Args>
class EventList {
    static_assert(sizeof...(Args) <= 1);

public:
    void AddListener(Callback<Args...> listener) { listeners.Add(std::move(listener)); }
    void RemoveListener(const Callback<Args...>& listener) { listeners.Remove(listener); }
    /// Leaves the stored listeners.
    void RemoveAllListeners() { listeners.Clear(); }

    /// `method` is one that the target's class has registered. Throws `FormatError`.
    void AddStoredListener(Ref<Referable> target, std::string method, Stored argument = {}) {
        const StoredListener listener{std::move(target), std::move(method), std::move(argument)};
        listener.Check(ArgumentType());
        stored.push_back(listener);
        storedCalls.Add([listener](Args... arguments) {
            const void* addresses[] = {&arguments..., nullptr};
            listener.Call(ArgumentType(), addresses[0]);
        });
    }

    /// An exception ends the call and goes to the caller.
    void Invoke(Args... arguments) const {
        const CallbackList<Args...> added = listeners;
        storedCalls.Invoke(arguments...);
        added.Invoke(arguments...);
    }

private:
    friend struct StoredForm<EventList>;

    static std::type_index ArgumentType() {
        const std::type_index types[] = {typeid(Args)..., typeid(void)};
        return types[0];
    }

    std::vector<StoredListener> stored;
    CallbackList<Args...> storedCalls, listeners;
};

class LoadContext;
Stored SaveListeners(std::vector<StoredListener>& listeners);
std::vector<StoredListener> LoadListeners(const Stored& stored, LoadContext& context);

template <class... Args>
struct StoredForm<EventList<Args...>> {
    static Stored Save(EventList<Args...>& event) { return SaveListeners(event.stored); }
    static void Load(const Stored& stored, EventList<Args...>& event, LoadContext& context) {
        event.stored.clear();
        event.storedCalls.Clear();
        for (const auto& [target, method, argument] : LoadListeners(stored, context)) {
            if (target) event.AddStoredListener(target, method, argument);
        }
    }
};

}  // namespace Rungs
