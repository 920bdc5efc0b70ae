#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

namespace Rungs {

/// Combines 32-bit hash codes: `int hash = HashCode::Of(name).And(level);`.
class HashCode {
public:
    explicit HashCode(int value) : value(value) {}
    operator int() const { return value; }

    static int CombineHashCodes(int h1, int h2) {
        return static_cast<int>(static_cast<unsigned>(h1) * 33) ^ h2;
    }

    /// An `int` is its own code; a null pointer and an empty optional are 0.
    template <class T>
    static int GetHashCode(const T& item) {
        if constexpr (std::is_same_v<T, int>) return item;
        const std::uint64_t hash = std::hash<T>()(item);
        return static_cast<int>(hash ^ (hash >> 32));
    }
    template <class T>
    static int GetHashCode(const std::optional<T>& item) {
        return item ? GetHashCode(*item) : 0;
    }

    template <class T>
    static HashCode Of(const T& item) {
        return HashCode(GetHashCode(item));
    }
    template <class T>
    HashCode And(const T& item) const {
        return HashCode(CombineHashCodes(value, GetHashCode(item)));
    }

private:
    int value;
};

}  // namespace Rungs
