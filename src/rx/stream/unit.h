#pragma once

#include <any>
#include <functional>
#include <string>

namespace Rungs::Brask::RxSystem {

/// The empty value: all units are equal.
struct Unit {
    static const Unit Default;

    bool operator==(const Unit&) const = default;
    bool Equals(const std::any& other) const { return other.type() == typeid(Unit); }
    std::string ToString() const { return "()"; }
};

inline constexpr Unit Unit::Default{};

}  // namespace Rungs::Brask::RxSystem

template <>
struct std::hash<Rungs::Brask::RxSystem::Unit> {
    std::size_t operator()(Rungs::Brask::RxSystem::Unit) const { return 0; }
};
