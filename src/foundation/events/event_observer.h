#pragma once

#include <concepts>
#include <string>
#include <typeindex>

#include "engine/core/slot.h"
#include "foundation/events/listener_table.h"

namespace Rungs {

/// The base of an event that is keyed by its type.
struct EventParams {
    virtual ~EventParams() = default;
};

void LogNoDispatch(int key, const std::any& value);
void LogNoDispatch(const std::string& key, const std::any& value);
void LogNoDispatch(std::type_index key, const EventParams& value);

/// Listeners by key; `T` is the deriving registry. A callback is filed under its identity, so adding it twice
/// leaves one entry, and a `{this, &Class::Method}` made afresh removes it. Main thread only.
///
/// Every operation takes the log flag, but only `Dispatch` looks at it.
template <class T, class K, class V>
class EventObserver {
public:
    static T& Instance() { return Slot<T>(); }

    void AddListener(const K& key, const Callback<const V&>& eventCallback, bool /*showDebugLog*/ = false) {
        Add(key, ListenerId(eventCallback), eventCallback);
    }
    void AddListener(const K& key, const Callback<>& eventCallback, bool /*showDebugLog*/ = false) {
        AddAdapted(key, eventCallback, [eventCallback](const V&) { eventCallback(); });
    }
    /// Filed under `hashCode`, replacing whatever was.
    void AddListener(const K& key, int hashCode, Callback<const V&> action, bool /*showDebugLog*/ = false) {
        Add(key, ListenerId(hashCode), std::move(action));
    }

    /// All removals ignore what is not there.
    void RemoveListener(const K& key, const Callback<const V&>& eventCallback,
                        bool /*showDebugLog*/ = false) {
        Remove(key, ListenerId(eventCallback));
    }
    void RemoveListener(const K& key, const Callback<>& eventCallback, bool /*showDebugLog*/ = false) {
        Remove(key, ListenerId(eventCallback));
    }
    void RemoveByHashCode(const K& key, int hashCode, bool /*showDebugLog*/ = false) {
        Remove(key, ListenerId(hashCode));
    }
    void RemoveListener(const K& key) { RemoveByKey(key); }
    void RemoveByKey(const K& key, bool /*showDebugLog*/ = false) {
        if (const auto removed = observerDictionary.extract(key)) removed.mapped()->Clear();
    }

    /// A listener's exception ends the dispatch and goes to the caller. A listener that is added or removed
    /// meanwhile is not called, nor is one whose owner is gone. The flag reports a key that is not known.
    void Dispatch(const K& key, const V& value, bool showDebugLog = false) {
        if (const auto known = observerDictionary.find(key); known != observerDictionary.end()) {
            const std::shared_ptr<ListenerTable<V>> table = known->second;
            table->Dispatch(value);
        } else if (showDebugLog) {
            LogNoDispatch(key, value);
        }
    }

protected:
    /// Files `adapter` under the identity, and for the lifetime, of `original`.
    template <class Original, class Adapter>
    void AddAdapted(const K& key, const Original& original, Adapter adapter) {
        Add(key, ListenerId(original), {original.GetOwner().Get(), std::move(adapter)});
    }

    void Remove(const K& key, const ListenerId& id) {
        const auto known = observerDictionary.find(key);
        if (known != observerDictionary.end()) known->second->Remove(id);
    }

private:
    void Add(const K& key, const ListenerId& id, Callback<const V&> action) {
        std::shared_ptr<ListenerTable<V>>& table = observerDictionary[key];
        if (!table) table = std::make_shared<ListenerTable<V>>();
        table->Set(id, std::move(action));
    }

    std::unordered_map<K, std::shared_ptr<ListenerTable<V>>> observerDictionary;
};

class IntEventObserver final : public EventObserver<IntEventObserver, int, std::any> {};

class StringEventObserver final : public EventObserver<StringEventObserver, std::string, std::any> {};

template <class T>
concept EventType = std::derived_from<T, EventParams>;

/// An event reaches the listeners of one class only, not those of its bases.
class ParamsEventObserver final : public EventObserver<ParamsEventObserver, std::type_index, EventParams> {
public:
    using EventObserver::AddListener;
    using EventObserver::Dispatch;
    using EventObserver::RemoveListener;

    template <EventType T>
    void AddListener(const Callback<const T&>& callback, bool /*showDebugLog*/ = false) {
        AddAdapted(typeid(T), callback,
                   [callback](const EventParams& value) { callback(dynamic_cast<const T&>(value)); });
    }
    template <EventType T>
    void AddListener(const Callback<>& callback, bool showDebugLog = false) {
        AddListener(typeid(T), callback, showDebugLog);
    }

    template <EventType T>
    void RemoveListener(const Callback<const T&>& callback, bool /*showDebugLog*/ = false) {
        Remove(typeid(T), ListenerId(callback));
    }
    template <EventType T>
    void RemoveListener(const Callback<>& callback, bool showDebugLog = false) {
        RemoveListener(typeid(T), callback, showDebugLog);
    }
    template <EventType T>
    void RemoveListener() {
        RemoveByKey(typeid(T));
    }

    void Dispatch(const EventParams& value, bool showDebugLog = false) {
        Dispatch(typeid(value), value, showDebugLog);
    }
};

}  // namespace Rungs
