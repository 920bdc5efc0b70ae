#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeindex>
#include <variant>

#include "base/core/ref.h"

namespace Rungs {

/// For a game's own pool ids.
enum class PoolID {};

}  // namespace Rungs

namespace Rungs::Brask::PoolSystem {

/// The id of a pool: a text, a number, a member of an enumeration, or an object or component.
class PoolKey {
public:
    PoolKey(std::nullptr_t = nullptr) {}
    PoolKey(std::string text) : value(std::move(text)) {}
    PoolKey(const char* text) : value(std::string(text)) {}
    PoolKey(std::integral auto number)
        : value(Number{typeid(std::int64_t), static_cast<std::int64_t>(number)}) {}
    template <class E>
    requires std::is_enum_v<E> PoolKey(E member)
        : value(Number{typeid(E), static_cast<std::int64_t>(member)}) {}
    template <class T>
    PoolKey(const Ref<T>& target) {
        if (target.Identity()) value = Ref<const Referable>(target);
    }

    bool IsNull() const { return value.index() == 0; }
    /// A text in the current culture's lower case; any other id as it is.
    PoolKey Normalized() const;
    std::string ToString() const;

    bool operator==(const PoolKey&) const = default;
    struct Hash {
        std::size_t operator()(const PoolKey& key) const;
    };

private:
    struct Number {
        bool operator==(const Number&) const = default;
        std::type_index type;
        std::int64_t value;
    };

    std::variant<std::monostate, std::string, Number, Ref<const Referable>> value;
};

}  // namespace Rungs::Brask::PoolSystem
