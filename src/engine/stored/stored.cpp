/*
 * Checks and converts the variant behind a stored value. The strict getters share one check that
 * turns a wrong kind into a `FormatError`, while `Find` answers null instead. `operator[]` builds
 * objects member by member.
 */
#include "engine/stored/stored.h"

#include "base/core/error.h"

namespace Rungs {
namespace {

template <class T>
const T& Expect(const Stored& stored, const char* what) {
    if (const T* value = stored.If<T>()) return *value;
    throw FormatError(std::string("expected ") + what);
}

}  // namespace

Stored::Stored() = default;
Stored::Stored(bool value) : value(value) {}
Stored::Stored(std::int64_t value) : value(value) {}
Stored::Stored(double value) : value(value) {}
Stored::Stored(std::string value) : value(std::move(value)) {}
Stored::Stored(List value) : value(std::move(value)) {}
Stored::Stored(Members value) : value(std::move(value)) {}
Stored::Stored(Ref<Referable> value) : value(std::move(value)) {}
Stored::Stored(const Stored& other) = default;
Stored::Stored(Stored&& other) noexcept = default;
Stored::~Stored() = default;

// Taking the argument by value lets one operator serve copying and moving. It also lets a value be
// assigned from one of its own elements, since the argument is complete before the old content
// goes.
Stored& Stored::operator=(Stored other) noexcept {
    value = std::move(other.value);
    return *this;
}

bool Stored::AsBool() const {
    return Expect<bool>(*this, "true or false");
}

std::int64_t Stored::AsInteger() const {
    return Expect<std::int64_t>(*this, "a whole number");
}

double Stored::AsNumber() const {
    // A whole number passes as a number, so 3 reads as 3.0; beyond 2^53 the conversion may round.
    if (const auto* whole = If<std::int64_t>()) return static_cast<double>(*whole);
    return Expect<double>(*this, "a number");
}

const std::string& Stored::AsText() const {
    return Expect<std::string>(*this, "a text");
}

const Stored::List& Stored::AsList() const {
    return Expect<List>(*this, "a list");
}

const Stored::Members& Stored::AsMembers() const {
    return Expect<Members>(*this, "an object");
}

const Stored* Stored::Find(std::string_view name) const {
    if (const auto* members = If<Members>()) {
        for (const Member& member : *members) {
            if (member.name == name) return &member.value;
        }
    }
    return nullptr;
}

Stored& Stored::operator[](std::string_view name) {
    // Only null turns into an object; other kinds throw in `AsMembers`.
    if (IsNull()) value = Members();
    auto& members = const_cast<Members&>(AsMembers());
    for (Member& member : members) {
        if (member.name == name) return member.value;
    }
    // Appending keeps the order of insertion but may move the members, so references from earlier
    // calls can dangle.
    members.push_back({std::string(name), {}});
    return members.back().value;
}

}  // namespace Rungs
