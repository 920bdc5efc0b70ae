#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/core/error.h"

namespace Rungs {

/// A hash map that is walked in the order of insertion, as pairs whose key must not be changed.
/// Text keys are looked up by `std::string_view`. Adding an entry invalidates iterators and pointers to
/// values; removing one invalidates only its own, so entries may be removed during a walk.
template <class Key, class Value, class Hash = void>
class OrderedMap {
    static constexpr bool kTextKeys = std::is_same_v<Key, std::string> && std::is_void_v<Hash>;

public:
    using Entry = std::pair<Key, Value>;
    using Lookup = std::conditional_t<kTextKeys, std::string_view, const Key&>;

    template <class Slot, class Item>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = Item*;
        using reference = Item&;

        Iterator() = default;
        Iterator(Slot* first, Slot* last) : at(first), last(last) {
            while (at != last && !*at) ++at;
        }
        Item& operator*() const { return **at; }
        Item* operator->() const { return &**at; }
        Iterator& operator++() { return *this = Iterator(at + 1, last); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(at + 1, last)); }
        bool operator==(const Iterator& other) const { return at == other.at; }

    private:
        Slot* at = nullptr;
        Slot* last = nullptr;
    };
    using iterator = Iterator<std::optional<Entry>, Entry>;
    using const_iterator = Iterator<const std::optional<Entry>, const Entry>;
    using value_type = Entry;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&& other) noexcept { Swap(other); }
    OrderedMap& operator=(OrderedMap other) noexcept {
        Swap(other);
        return *this;
    }

    iterator begin() { return {slots.data(), slots.data() + slots.size()}; }
    iterator end() { return {slots.data() + slots.size(), slots.data() + slots.size()}; }
    const_iterator begin() const { return {slots.data(), slots.data() + slots.size()}; }
    const_iterator end() const { return {slots.data() + slots.size(), slots.data() + slots.size()}; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

    /// Null when the key is absent.
    const Value* Find(Lookup key) const {
        const std::size_t slot = SlotOf(key);
        return slot == kNone ? nullptr : &slots[slot]->second;
    }
    Value* Find(Lookup key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(Lookup key) const { return SlotOf(key) != kNone; }

    /// Throws `KeyNotFoundError`.
    const Value& At(Lookup key) const {
        if (const Value* value = Find(key)) return *value;
        throw KeyNotFoundError("The given key was not present in the dictionary.");
    }
    Value& At(Lookup key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// The entry at that place in the order; slow after removals, until `Compact`. Throws `IndexError`.
    const Entry& EntryAt(std::size_t position) const {
        if (position >= count) throw IndexError("The position is outside the dictionary.");
        return count == slots.size() ? *slots[position] : *std::next(begin(), position);
    }

    /// Adds a default value when the key is absent.
    Value& operator[](Lookup key) {
        Value* value = Find(key);
        return value ? *value : Append(Key(key), Value());
    }

    /// Throws `DuplicateKeyError`.
    Value& Add(Lookup key, Value value) {
        if (Contains(key)) throw DuplicateKeyError("An item with the same key has already been added.");
        return Append(Key(key), std::move(value));
    }

    /// A key that is already there keeps its place.
    Value& Set(Lookup key, Value value) {
        Value* held = Find(key);
        return held ? *held = std::move(value) : Append(Key(key), std::move(value));
    }

    /// False when the key was absent.
    bool Remove(Lookup key) {
        const std::size_t slot = SlotOf(key);
        if (slot == kNone) return false;
        // The value is destroyed only once the map is consistent again.
        [[maybe_unused]] const Entry removed = std::move(*slots[slot]);
        slots[slot].reset();
        --count;
        return true;
    }

    /// Closes the gaps left by removals, which invalidates iterators.
    void Compact() {
        if (count != slots.size()) Rebuild();
    }

    void Clear() { OrderedMap().Swap(*this); }

    std::vector<Key> Keys() const { return Column(&Entry::first); }
    std::vector<Value> Values() const { return Column(&Entry::second); }

    /// The same entries in the same order.
    bool operator==(const OrderedMap& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    static constexpr std::size_t kNone = SIZE_MAX;
    /// Up to this many slots are searched one by one, with no index.
    static constexpr std::size_t kUnindexedSlots = 16;

    std::size_t SlotOf(Lookup key) const {
        const auto holdsKey = [&](std::size_t slot) { return slots[slot] && slots[slot]->first == key; };
        if (index.empty()) {
            for (std::size_t slot = 0; slot < slots.size(); ++slot) {
                if (holdsKey(slot)) return slot;
            }
            return kNone;
        }
        for (std::size_t bucket = BucketOf(key); index[bucket] != 0; bucket = After(bucket)) {
            if (holdsKey(index[bucket] - 1)) return index[bucket] - 1;
        }
        return kNone;
    }

    Value& Append(Key key, Value value) {
        if (slots.size() == slots.capacity() || (!index.empty() && slots.size() * 2 >= index.size()))
            Rebuild();
        slots.emplace_back(std::in_place, std::move(key), std::move(value));
        ++count;
        if (!index.empty()) Link(slots.size() - 1);
        return slots.back()->second;
    }

    /// Closes the gaps left by removals, and makes room for as many entries again.
    void Rebuild() {
        std::erase_if(slots, [](const auto& slot) { return !slot; });
        const std::size_t room = std::max<std::size_t>(2, count * 2);
        slots.reserve(room);
        index.assign(slots.capacity() > kUnindexedSlots ? std::bit_ceil(slots.capacity() * 2) : 0, 0);
        for (std::size_t slot = 0; slot < slots.size() && !index.empty(); ++slot) Link(slot);
    }

    void Link(std::size_t slot) {
        std::size_t bucket = BucketOf(slots[slot]->first);
        while (index[bucket] != 0) bucket = After(bucket);
        index[bucket] = static_cast<std::uint32_t>(slot + 1);
    }

    std::size_t BucketOf(Lookup key) const {
        using Hasher = std::conditional_t<std::is_void_v<Hash>, std::hash<std::remove_cvref_t<Lookup>>, Hash>;
        // Integers and pointers hash to themselves; the multiplication spreads them.
        return (std::uint64_t{Hasher()(key)} * 0x9E3779B97F4A7C15ULL >> 32) & (index.size() - 1);
    }
    std::size_t After(std::size_t bucket) const { return (bucket + 1) & (index.size() - 1); }

    template <class T>
    std::vector<T> Column(T Entry::*member) const {
        std::vector<T> column;
        column.reserve(count);
        for (const Entry& entry : *this) column.push_back(entry.*member);
        return column;
    }

    void Swap(OrderedMap& other) noexcept {
        slots.swap(other.slots);
        index.swap(other.index);
        std::swap(count, other.count);
    }

    /// In order of insertion; a removed entry leaves an empty slot.
    std::vector<std::optional<Entry>> slots;
    /// Open addressing, at most half full: a slot's position plus one, or 0 for a free bucket.
    std::vector<std::uint32_t> index;
    std::size_t count = 0;
};

}  // namespace Rungs
