#pragma once

#include <functional>
#include <ranges>

#include "save/tree/container.h"
#include "save/tree/node_type.h"
#include "save/tree/value_kinds.h"

namespace Rungs::Brask::SaveGameSystem {

/// The children as a list of values under automatic keys: texts, `int`, `float`, `std::int64_t`, `Decimal`
/// and `bool` by the argument's type, dates by the name's suffix. Every child is an element, an `Undefined`
/// one with the kind's default value; one that the kind cannot read makes the call throw as the getter does.
/// `Node` is always `SGNode`, which cannot be named before it is complete.
template <class Node>
class ValueLists : public SGContainer {
    using DateAndTime = ValueKinds::DateAndTime;
    using Date = ValueKinds::Date;
    using Time = ValueKinds::Time;
    using DateMatch = std::function<bool(DateTime)>;
    using Dates = std::vector<DateTime>;

public:
    /// Floats match within a millionth, and times by hour, minute and second.
    template <class T>
    bool HasChildValue(const T& value) const {
        return Has<ValueKinds::For<T>>(value);
    }
    bool HasChildValue_DateTime(DateTime value) const { return Has<DateAndTime>(value); }
    bool HasChildValue_Date(DateTime value) const { return Has<Date>(value); }
    bool HasChildValue_Time(DateTime value) const { return Has<Time>(value); }

    /// Gives the new child. A boolean is stored as an `Int`.
    template <class T>
    Node AddChildValue(const T& value) const {
        return Add<ValueKinds::For<T>>(value);
    }
    Node AddChildValue_DateTime(DateTime value) const { return Add<DateAndTime>(value); }
    Node AddChildValue_Date(DateTime value) const { return Add<Date>(value); }
    Node AddChildValue_Time(DateTime value) const { return Add<Time>(value); }

    template <std::ranges::input_range Range>
    void AddChildValueRange(Range&& values) const {
        AddRange<ValueKinds::For<std::ranges::range_value_t<Range>>>(values);
    }
    void AddChildValueRange_DateTime(const Dates& values) const { AddRange<DateAndTime>(values); }
    void AddChildValueRange_Date(const Dates& values) const { AddRange<Date>(values); }
    void AddChildValueRange_Time(const Dates& values) const { AddRange<Time>(values); }

    /// Deletes the first match, and says whether there was one.
    template <class T>
    bool DeleteChildValue(const T& value) const {
        return DeleteFirst<ValueKinds::For<T>>(value);
    }
    bool DeleteChildValue_DateTime(DateTime value) const { return DeleteFirst<DateAndTime>(value); }
    bool DeleteChildValue_Date(DateTime value) const { return DeleteFirst<Date>(value.Date()); }
    bool DeleteChildValue_Time(DateTime value) const { return DeleteFirst<Time>(value); }

    /// The predicate's parameter chooses the kind; a `DateTime` means times. Gives the number deleted.
    template <class Predicate>
    int DeleteAllChildValue(Predicate match) const {
        return DeleteByParameter(std::function(std::move(match)));
    }
    int DeleteAllChildValue_DateTime(const DateMatch& match) const { return DeleteAll<DateAndTime>(match); }
    int DeleteAllChildValue_Date(const DateMatch& match) const { return DeleteAll<Date>(match); }
    int DeleteAllChildValue_Time(const DateMatch& match) const { return DeleteAll<Time>(match); }

    /// Says whether the child exists, without making it. A missing or `Undefined` one gives the default.
    template <class T>
    bool TryGetChildValue(std::string_view childKey, const std::type_identity_t<T>& defaultValue,
                          T& value) const {
        return TryGet<ValueKinds::For<T>>(childKey, defaultValue, value);
    }
    bool TryGetChildValue_DateTime(std::string_view childKey, DateTime defaultValue, DateTime& value) const {
        return TryGet<DateAndTime>(childKey, defaultValue, value);
    }
    bool TryGetChildValue_Date(std::string_view childKey, DateTime defaultValue, DateTime& value) const {
        return TryGet<Date>(childKey, defaultValue, value);
    }
    bool TryGetChildValue_Time(std::string_view childKey, DateTime defaultValue, DateTime& value) const {
        return TryGet<Time>(childKey, defaultValue, value);
    }
    template <class T>
    bool TryGetChildValue(std::string_view childKey, T& value) const {
        return TryGetChildValue(childKey, T(), value);
    }
    bool TryGetChildValue_DateTime(std::string_view childKey, DateTime& value) const {
        return TryGet<DateAndTime>(childKey, {}, value);
    }
    bool TryGetChildValue_Date(std::string_view childKey, DateTime& value) const {
        return TryGet<Date>(childKey, {}, value);
    }
    bool TryGetChildValue_Time(std::string_view childKey, DateTime& value) const {
        return TryGet<Time>(childKey, {}, value);
    }

protected:
    using SGContainer::SGContainer;

private:
    template <class Kind>
    static bool IsDeletable(const Node& child) {
        return !Kind::kStoredAsText || child.GetNodeType() == NodeType::String;
    }

    Node FindChild(const auto& match) const {
        for (const Node& child : *this) {
            if (match(child)) return child;
        }
        return {};
    }

    template <class Kind>
    bool Has(const auto& value) const {
        return static_cast<bool>(FindChild([&](const Node& child) { return Kind::Matches(child, value); }));
    }

    template <class Kind>
    Node Add(const auto& value) const {
        const auto lock = Lock();
        Node child = this->AddChild();
        Kind::Write(child, value);
        return child;
    }

    template <class Kind>
    void AddRange(auto& values) const {
        const auto lock = Lock();
        for (const auto& value : values) Add<Kind>(value);
    }

    template <class Kind>
    bool DeleteFirst(const auto& value) const {
        const auto lock = Lock();
        const Node found = FindChild(
            [&](const Node& child) { return IsDeletable<Kind>(child) && Kind::Matches(child, value); });
        if (found) found.Delete();
        return static_cast<bool>(found);
    }

    template <class Kind>
    int DeleteAll(const auto& match) const {
        return DeleteAllChild(
            [&](const Node& child) { return IsDeletable<Kind>(child) && match(Kind::Read(child, {})); });
    }

    template <class Parameter>
    int DeleteByParameter(const std::function<bool(Parameter)>& match) const {
        if constexpr (std::is_same_v<std::remove_cvref_t<Parameter>, DateTime>) {
            return DeleteAll<Time>(match);
        } else {
            return DeleteAll<ValueKinds::For<Parameter>>(match);
        }
    }

    template <class Kind>
    bool TryGet(std::string_view childKey, const typename Kind::Value& defaultValue,
                typename Kind::Value& value) const {
        Node child;
        const bool found = TryGetChild(childKey, child);
        value = found ? Kind::Read(child, defaultValue) : defaultValue;
        return found;
    }
};

}  // namespace Rungs::Brask::SaveGameSystem
