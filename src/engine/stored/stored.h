#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/core/ref.h"

namespace Rungs {

/// The stored form of a value: JSON with ordered members, and with live references for what is being copied.
class Stored {
public:
    struct Member;
    using List = std::vector<Stored>;
    using Members = std::vector<Member>;

    Stored();
    Stored(bool value);
    Stored(std::int64_t value);
    Stored(double value);
    Stored(std::string value);
    Stored(const char* value) = delete;
    Stored(List value);
    Stored(Members value);
    Stored(Ref<Referable> value);
    Stored(const Stored& other);
    Stored(Stored&& other) noexcept;
    Stored& operator=(Stored other) noexcept;
    ~Stored();

    /// Reads JSON, with comments. Throws `FormatError`, which gives the line and column.
    static Stored Parse(std::string_view json);
    /// Throws `InvalidOperationError` if a live reference is left in the value.
    std::string ToJson() const;

    bool IsNull() const { return value.index() == 0; }
    /// Null when the value is of another kind.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&value);
    }
    template <class T>
    T* If() {
        return std::get_if<T>(&value);
    }

    /// These throw `FormatError` when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Members& AsMembers() const;

    /// Null when this is not an object or has no such member.
    const Stored* Find(std::string_view name) const;
    /// The member, added if it is missing. Null becomes an object.
    Stored& operator[](std::string_view name);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Members, Ref<Referable>>
        value;
};

struct Stored::Member {
    std::string name;
    Stored value;
};

}  // namespace Rungs
