#pragma once

#include "foundation/events/event_dispatcher.h"

namespace Rungs {

/// Ties one registration with the event bus to a component. `SetListener` registers at once. A second call
/// replaces the binding, and leaves the earlier callback registered until it is removed by hand.
class EventListenerBase : public Component {
public:
    void SetListener(EventKeyType auto key, const Callback<>& callback) { BindKey(key, callback); }
    void SetListener(EventKeyType auto key, const Callback<const std::any&>& callback) {
        BindKey(key, callback);
    }

    template <EventType T>
    void SetListener(const Callback<>& callback) {
        BindType<T>(callback);
    }
    template <EventType T>
    void SetListener(const Callback<const T&>& callback) {
        BindType<T>(callback);
    }

protected:
    /// Registers on true, removes on false.
    Callback<bool> listener;

private:
    template <class Key, class Listener>
    void BindKey(const Key& given, Listener callback) {
        const std::conditional_t<std::same_as<Key, int>, int, std::string> key = given;
        Bind([key, callback](bool on) {
            EventDispatcher& bus = EventDispatcher::Instance();
            on ? bus.AddListener(key, callback) : bus.RemoveListener(key, callback);
        });
    }

    template <class T, class Listener>
    void BindType(Listener callback) {
        Bind([callback](bool on) {
            EventDispatcher& bus = EventDispatcher::Instance();
            on ? bus.AddListener<T>(callback) : bus.RemoveListener<T>(callback);
        });
    }

    void Bind(Callback<bool> binding) {
        listener = std::move(binding);
        listener(true);
    }
};

/// Listens until it is destroyed.
class EventDestroyListener final : public EventListenerBase {
public:
    void OnCreate() override { listener(true); }
    void OnDestroy() override { listener(false); }
};

/// Listens while it is enabled.
class EvenDisableListener final : public EventListenerBase {
public:
    void OnEnable() override { listener(true); }
    void OnDisable() override { listener(false); }
};

}  // namespace Rungs
