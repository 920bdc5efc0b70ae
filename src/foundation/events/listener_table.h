#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "base/core/callback.h"

namespace Rungs {

/// What a listener is filed under: the callback that it was made from, or a number of the caller's choice.
class ListenerId {
public:
    explicit ListenerId(int hashCode) : identity(hashCode), hash(hashCode), equals(Equals<int>) {}
    template <class... Args>
    explicit ListenerId(const Callback<Args...>& callback)
        : identity(callback),
          hash(std::hash<Ref<const Referable>>()(callback.GetOwner())),
          equals(Equals<Callback<Args...>>) {}

    bool operator==(const ListenerId& other) const { return equals(identity, other.identity); }

    struct Hash {
        std::size_t operator()(const ListenerId& id) const { return id.hash; }
    };

private:
    template <class Identity>
    static bool Equals(const std::any& own, const std::any& other) {
        const auto* same = std::any_cast<Identity>(&other);
        return same && *same == std::any_cast<const Identity&>(own);
    }

    std::any identity;
    std::size_t hash;
    bool (*equals)(const std::any&, const std::any&);
};

/// The listeners of one key, in the order added; a newcomer takes the place that was freed last.
template <class V>
class ListenerTable {
public:
    /// An entry that is already there is replaced, and keeps its place.
    void Set(const ListenerId& id, Callback<const V&> action) {
        if (const auto known = places.find(id); known != places.end()) {
            entries[known->second]->action = std::move(action);
            return;
        }
        const std::size_t place = TakePlace();
        entries[place] = Entry{id, std::move(action), ++additions};
        places.emplace(id, place);
    }

    void Remove(const ListenerId& id) {
        if (const auto known = places.find(id); known != places.end()) Free(known->second);
    }

    void Clear() {
        for (std::size_t place = 0; place < entries.size(); ++place) {
            if (entries[place]) Free(place);
        }
    }

    /// Skips the listeners that are added or removed meanwhile, and forgets those whose owner is gone.
    void Dispatch(const V& value) {
        const std::uint64_t newest = additions;
        for (std::size_t place = 0; place < entries.size(); ++place) {
            if (!entries[place] || entries[place]->addition > newest) continue;
            entries[place]->action ? entries[place]->action(value) : Free(place);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Callback<const V&> action;
        std::uint64_t addition;
    };

    std::size_t TakePlace() {
        if (freePlaces.empty()) {
            entries.emplace_back();
            // So that a dispatch can free places without allocating.
            freePlaces.reserve(entries.capacity());
            return entries.size() - 1;
        }
        const std::size_t place = freePlaces.back();
        freePlaces.pop_back();
        return place;
    }

    void Free(std::size_t place) {
        places.erase(entries[place]->id);
        entries[place].reset();
        freePlaces.push_back(place);
    }

    std::vector<std::optional<Entry>> entries;
    std::vector<std::size_t> freePlaces;
    std::unordered_map<ListenerId, std::size_t, ListenerId::Hash> places;
    std::uint64_t additions = 0;
};

}  // namespace Rungs
