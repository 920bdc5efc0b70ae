#pragma once

#include "foundation/events/event_listener.h"

/// Registers a callback through a listener component on the object of `owner`. An object has one listener of
/// each kind, and that holds one binding.
namespace Rungs::EventDispatcherExtension {

template <class L>
concept Listener = std::derived_from<L, EventListenerBase>;

/// The object's `L`, added if it has none.
template <Listener L>
Ref<L> GetComponent(const Component& owner) {
    const Ref<L> present = owner.GetComponent<L>();
    return present ? present : owner.Object().AddComponent<L>();
}

namespace Detail {

template <class L, class... Event, class... Args>
Ref<L> GetAndSet(const Component& owner, const Args&... binding) {
    const Ref<L> listener = GetComponent<L>(owner);
    listener->template SetListener<Event...>(binding...);
    return listener;
}

template <class... Event, class... Args>
void Register(const Component& owner, bool untilDisable, const Args&... binding) {
    if (untilDisable) {
        GetAndSet<EvenDisableListener, Event...>(owner, binding...);
    } else {
        GetAndSet<EventDestroyListener, Event...>(owner, binding...);
    }
}

}  // namespace Detail

/// The same, followed by `SetListener`.
template <Listener L>
Ref<L> GetComponent(const Component& owner, EventKeyType auto key, const Callback<>& callback) {
    return Detail::GetAndSet<L>(owner, key, callback);
}

template <Listener L>
Ref<L> GetComponent(const Component& owner, EventKeyType auto key,
                    const Callback<const std::any&>& callback) {
    return Detail::GetAndSet<L>(owner, key, callback);
}

template <Listener L, EventType T>
Ref<L> GetComponent(const Component& owner, const Callback<>& callback) {
    return Detail::GetAndSet<L, T>(owner, callback);
}

template <Listener L, EventType T>
Ref<L> GetComponent(const Component& owner, const Callback<const T&>& callback) {
    return Detail::GetAndSet<L, T>(owner, callback);
}

/// While the object is active if `untilDisable`, otherwise until it is destroyed.
void RegisterListener(const Component& owner, EventKeyType auto key, const Callback<>& callback,
                      bool untilDisable) {
    Detail::Register(owner, untilDisable, key, callback);
}

void RegisterListener(const Component& owner, EventKeyType auto key,
                      const Callback<const std::any&>& callback, bool untilDisable) {
    Detail::Register(owner, untilDisable, key, callback);
}

template <EventType T>
void RegisterListener(const Component& owner, const Callback<>& callback, bool untilDisable) {
    Detail::Register<T>(owner, untilDisable, callback);
}

template <EventType T>
void RegisterListener(const Component& owner, const Callback<const T&>& callback, bool untilDisable) {
    Detail::Register<T>(owner, untilDisable, callback);
}

}  // namespace Rungs::EventDispatcherExtension
