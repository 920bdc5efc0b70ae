#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Rungs {

/// Members of a scoped enumeration have names at run time when their values lie in this range.
inline constexpr int kLowestNamedValue = -1;
inline constexpr int kHighestNamedValue = 100;

namespace EnumDetail {

// The compiler spells a template argument as "A::B::Name", or as "(A::B)7" when no member has the value.
template <auto Value>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offset>
std::span<const char* const> Signatures(std::integer_sequence<int, Offset...>) {
    static constexpr const char* kAll[] = {Signature<static_cast<E>(Offset + kLowestNamedValue)>()...};
    return kAll;
}

template <class E>
std::span<const char* const> Signatures() {
    return Signatures<E>(std::make_integer_sequence<int, kHighestNamedValue - kLowestNamedValue + 1>());
}

std::string NameOf(std::span<const char* const> signatures, int value);
std::optional<int> ValueOf(std::span<const char* const> signatures, std::string_view name);

}  // namespace EnumDetail

/// The member's name, or the number as text when no member has that value.
template <class E>
std::string EnumName(E value) {
    return EnumDetail::NameOf(EnumDetail::Signatures<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumDetail::ValueOf(EnumDetail::Signatures<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Rungs
