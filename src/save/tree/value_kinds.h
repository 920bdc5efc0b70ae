/*
 * Maps each kind of list element to the node getter and setter that serve it, with a rule for
 * equality. The kinds are stateless: a list picks one at compile time, by method name for dates
 * and through the overload set at the end for other values, then calls its static methods on a
 * child.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "base/number/decimal.h"
#include "base/time/date_time.h"

/// The nine kinds of value list: how each reads, writes and compares an element.
namespace Rungs::Brask::SaveGameSystem::ValueKinds {

/// `kStoredAsText` kinds pass over the children that hold no text when they delete.
template <class Kind, class T, bool StoredAsText = false>
struct Basic {
    using Value = T;
    static constexpr bool kStoredAsText = StoredAsText;
    // Kind::Read is bound at compile time to the derived kind. A child that yields the fallback
    // compares as T(), so for Int it matches a search for 0.
    static bool Matches(const auto& node, const T& value) { return Kind::Read(node, T()) == value; }
};

struct Text : Basic<Text, std::string, true> {
    static Value Read(const auto& node, const Value& fallback) { return node.GetString(fallback); }
    static void Write(const auto& node, const std::optional<Value>& value) { node.SetString(value); }
    // Compares the nullable text, so an absent value matches only an absent text; reading with a
    // fallback would hide the difference.
    static bool Matches(const auto& node, const std::optional<Value>& value) {
        return node.GetNullableString() == value;
    }
};

struct Int : Basic<Int, int> {
    static Value Read(const auto& node, Value fallback) { return node.GetInt(fallback); }
    static void Write(const auto& node, Value value) { node.SetInt(value); }
};

struct Float : Basic<Float, float> {
    static Value Read(const auto& node, Value fallback) { return node.GetFloat(fallback); }
    static void Write(const auto& node, Value value) { node.SetFloat(value); }
    static bool Matches(const auto& node, Value value) {
        const float held = node.GetFloat();
        const float tolerance = 1e-6F * std::max(std::abs(held), std::abs(value));
        // For 100 and 100.00005 the tolerance is about 0.0001, so they match; 100 and 100.001 do
        // not. The tiny floor lets 0 match 0, where the relative tolerance is 0 and the strict
        // comparison would fail. A NaN matches nothing.
        return std::abs(held - value) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
    }
};

struct Long : Basic<Long, std::int64_t> {
    static Value Read(const auto& node, Value fallback) { return node.GetLong(fallback); }
    static void Write(const auto& node, Value value) { node.SetLong(value); }
};

struct Exact : Basic<Exact, Decimal> {
    static Value Read(const auto& node, const Value& fallback) { return node.GetDecimal(fallback); }
    static void Write(const auto& node, const Value& value) { node.SetDecimal(value); }
};

struct Bool : Basic<Bool, bool> {
    static Value Read(const auto& node, Value fallback) { return node.GetBool(fallback); }
    static void Write(const auto& node, Value value) { node.SetInt(value ? 1 : 0); }
};

struct DateAndTime : Basic<DateAndTime, DateTime, true> {
    static Value Read(const auto& node, Value fallback) { return node.GetDateTime(fallback); }
    static void Write(const auto& node, Value value) { node.SetDateTime(value); }
};

struct Date : Basic<Date, DateTime, true> {
    static Value Read(const auto& node, Value fallback) { return node.GetDate(fallback); }
    static void Write(const auto& node, Value value) { node.SetDate(value); }
};

struct Time : Basic<Time, DateTime, true> {
    static Value Read(const auto& node, Value fallback) { return node.GetTime(fallback); }
    static void Write(const auto& node, Value value) { node.SetTime(value); }
    static bool Matches(const auto& node, Value value) { return node.EqualsTime(value); }
};

// Resolved only inside decltype, so no body is needed. The const char* overload keeps a string
// literal from becoming a Bool, since pointer to bool ranks above the conversion to optional. A
// double is ambiguous and does not compile.
Text Choose(const std::optional<std::string>&);
Text Choose(const char*);
Int Choose(int);
Float Choose(float);
Long Choose(std::int64_t);
Exact Choose(const Decimal&);
Bool Choose(bool);

/// The kind for a value that is not a date.
template <class T>
using For = decltype(Choose(std::declval<T>()));

}  // namespace Rungs::Brask::SaveGameSystem::ValueKinds
