#pragma once

#include "foundation/events/event_key.h"
#include "foundation/events/event_observer.h"
#include "foundation/singleton/persistent_singleton.h"

namespace Rungs {

template <class K>
concept EventKeyType = std::same_as<K, int> || std::convertible_to<K, std::string>;

/// The event bus: a front for the registries of event_observer.h, which state the rules. The listeners live
/// there, and so outlive this component. A key is an integer, a text or the type of an event.
///
///     EventDispatcher::Instance().AddListener(EventKey::OnLanguageChange, {this, &Label::Refresh});
///     EventDispatcher::Instance().Dispatch(EventKey::OnLanguageChange);
class EventDispatcher final : public PersistentSingleton<EventDispatcher> {
public:
    void Dispatch(EventKeyType auto key, const std::any& value = {}, bool showDebugLog = false) {
        RegistryOf(key).Dispatch(key, value, showDebugLog);
    }
    void AddListener(EventKeyType auto key, const Callback<const std::any&>& callback,
                     bool showDebugLog = false) {
        RegistryOf(key).AddListener(key, callback, showDebugLog);
    }
    void AddListener(EventKeyType auto key, const Callback<>& callback, bool showDebugLog = false) {
        RegistryOf(key).AddListener(key, callback, showDebugLog);
    }
    void RemoveListener(EventKeyType auto key, const Callback<const std::any&>& callback,
                        bool showDebugLog = false) {
        RegistryOf(key).RemoveListener(key, callback, showDebugLog);
    }
    void RemoveListener(EventKeyType auto key, const Callback<>& callback, bool showDebugLog = false) {
        RegistryOf(key).RemoveListener(key, callback, showDebugLog);
    }
    void RemoveListener(EventKeyType auto key) { RegistryOf(key).RemoveListener(key); }

    /// Without a value, the listeners get a default `T`.
    template <EventType T>
    void Dispatch(const T& value = T(), bool showDebugLog = false) {
        ParamsEventObserver::Instance().Dispatch(typeid(T), value, showDebugLog);
    }
    template <EventType T>
    void AddListener(const Callback<const T&>& callback, bool showDebugLog = false) {
        ParamsEventObserver::Instance().AddListener<T>(callback, showDebugLog);
    }
    template <EventType T>
    void AddListener(const Callback<>& callback, bool showDebugLog = false) {
        ParamsEventObserver::Instance().AddListener<T>(callback, showDebugLog);
    }
    template <EventType T>
    void RemoveListener(const Callback<const T&>& callback, bool showDebugLog = false) {
        ParamsEventObserver::Instance().RemoveListener<T>(callback, showDebugLog);
    }
    template <EventType T>
    void RemoveListener(const Callback<>& callback, bool showDebugLog = false) {
        ParamsEventObserver::Instance().RemoveListener<T>(callback, showDebugLog);
    }
    template <EventType T>
    void RemoveListener() {
        ParamsEventObserver::Instance().RemoveListener<T>();
    }

private:
    static IntEventObserver& RegistryOf(int) { return IntEventObserver::Instance(); }
    static StringEventObserver& RegistryOf(std::string_view) { return StringEventObserver::Instance(); }
};

}  // namespace Rungs
