#pragma once

#include <span>

#include "base/collections/ordered_map.h"
#include "engine/stored/fields.h"

namespace Rungs {

/// The common base of the dictionaries that can be stored.
class DrawableDictionary : public Storable {
protected:
    DrawableDictionary() = default;
};

/// A dictionary, walked in the order of insertion, that is stored as {"_keys": [...], "_values": [...]}.
template <class K, class V>
class SerializableDictionaryBase : public DrawableDictionary {
public:
    using Pair = std::pair<K, V>;

    /// Throws `KeyNotFoundError`.
    const V& operator[](const K& key) const { return dict.At(key); }
    void Set(const K& key, V value) { dict.Set(key, std::move(value)); }
    /// Gives a default `V` for a key that is absent.
    bool TryGetValue(const K& key, V& value) const {
        const V* held = dict.Find(key);
        value = held ? *held : V();
        return held != nullptr;
    }

    /// Both throw `DuplicateKeyError`.
    void Add(const K& key, V value) { dict.Add(key, std::move(value)); }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    bool ContainsKey(const K& key) const { return dict.Contains(key); }
    bool Contains(const Pair& pair) const {
        const V* held = dict.Find(pair.first);
        return held && *held == pair.second;
    }

    bool Remove(const K& key) { return dict.Remove(key); }
    /// Only if the value is equal too.
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() { dict.Clear(); }

    int Count() const { return static_cast<int>(dict.size()); }
    bool IsReadOnly() const { return false; }
    /// Copies, in order.
    std::vector<K> Keys() const { return dict.Keys(); }
    std::vector<V> Values() const { return dict.Values(); }
    /// Throws `ArgumentError` if the pairs do not fit.
    void CopyTo(std::span<Pair> array, int startIndex) const {
        if (dict.empty()) return;
        if (startIndex < 0 || startIndex + dict.size() > array.size()) {
            throw ArgumentError("The pairs do not fit in the array.");
        }
        std::ranges::copy(dict, array.begin() + startIndex);
    }

    auto begin() const { return dict.begin(); }
    auto end() const { return dict.end(); }
    const OrderedMap<K, V>& GetEnumerator() const { return dict; }

    void Fields(FieldList& fields) override {
        fields("_keys", keys);
        fields("_values", values);
    }

    void OnBeforeSave() override {
        keys = dict.empty() ? std::nullopt : std::optional(Keys());
        values = dict.empty() ? std::nullopt : std::optional(Values());
    }

    /// Replaces the content only if both lists were given. A key that repeats keeps its last value, and one
    /// beyond the values gets a default `V`.
    void OnAfterLoad() override {
        if (keys && values) {
            dict.Clear();
            values->resize(keys->size());
            for (std::size_t i = 0; i < keys->size(); ++i) dict.Set((*keys)[i], std::move((*values)[i]));
        }
        keys.reset();
        values.reset();
    }

private:
    OrderedMap<K, V> dict;
    /// Only carriers for the stored form.
    std::optional<std::vector<K>> keys;
    std::optional<std::vector<V>> values;
};

}  // namespace Rungs
