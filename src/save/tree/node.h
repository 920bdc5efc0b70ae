#pragma once

#include <optional>

#include "save/tree/value_lists.h"

namespace Rungs::Brask::SaveGameSystem {

/// A node of a save tree: either named children or one typed value. A change is stored in the background.
///
///     SaveGame::Default()["inventory"]["coin"].SetLong(1500);
///
/// A getter gives its default for an `Undefined` node and converts between the kinds of number, dropping a
/// fraction. It throws `Error` for a node of the wrong type, and `OverflowError` for a decimal or a big
/// integer that does not fit. A setter replaces the type, whatever it was.
class SGNode : public ValueLists<SGNode> {
public:
    static constexpr DateTime DefaultDateTime{};
    static constexpr DateTime DefaultDate{};
    static constexpr DateTime DefaultTime{};

    /// No node.
    SGNode() = default;
    /// Nodes that no container lists; the indexer is the way to make one that is stored.
    SGNode(std::string_view key, const Database& database, const SGNode& parent, NodeType type,
           std::int64_t nodeId = Core::SGConstant::defaultNodeId);
    SGNode(std::string_view key, const Database& database, const SGNode& root, const SGNode& parent,
           NodeType type, std::int64_t nodeId = Core::SGConstant::defaultNodeId);

    std::string Key() const;
    using SGContainer::GetDatabase;
    /// The top-level node of this branch.
    SGNode Root() const;
    /// Empty at the top level. Above a deleted node, these two end when nobody holds them any more.
    SGNode Parent() const;
    bool IsRoot() const { return Root() == *this; }

    NodeType GetNodeType() const;
    bool IsPrimitive() const { return GetNodeType() != NodeType::Object; }
    /// Names the node's own record; it gets one with its first child.
    std::int64_t NodeId() const;
    bool HasNodeId() const { return NodeId() > Core::SGConstant::defaultNodeId; }
    bool IsDeleted() const;
    /// These three mark nothing as changed.
    void SetNodeType(NodeType type) const;
    void SetNodeId(std::int64_t nodeId) const;
    void SetIsDeleted(bool value) const;

    void Delete() const;

    /// A node may hold no text at all, which reads as the empty one except through `GetNullableString`.
    std::string GetString(std::string_view defaultValue = {}) const;
    std::optional<std::string> GetNullableString(std::string_view defaultValue = {}) const;
    void SetString(std::optional<std::string> value) const;
    /// Of a `Long`, the low 32 bits.
    int GetInt(int defaultValue = 0) const;
    void SetInt(int value) const;
    float GetFloat(float defaultValue = 0) const;
    void SetFloat(float value) const;
    std::int64_t GetLong(std::int64_t defaultValue = 0) const;
    void SetLong(std::int64_t value) const;
    Decimal GetDecimal(const Decimal& defaultValue = 0) const;
    void SetDecimal(const Decimal& value) const;
    bool GetBool(bool defaultValue = false) const { return GetInt(defaultValue) != 0; }
    void SetBool(bool value) const;
    BigInt GetBigInt(const BigInt& defaultValue = 0) const;
    void SetBigInt(const BigInt& value) const;

    /// Dates and times are texts, to the second. Each getter reads all three forms, takes a bare time as
    /// today's, gives its default for an empty text and throws `FormatError` for any other.
    DateTime GetDateTime(DateTime defaultValue = DefaultDateTime) const;
    void SetDateTime(DateTime value) const;
    DateTime GetDate(DateTime defaultValue = DefaultDate) const;
    void SetDate(DateTime value) const;
    DateTime GetTime(DateTime defaultValue = DefaultTime) const { return GetDateTime(defaultValue); }
    void SetTime(DateTime value) const;
    /// By hour, minute and second.
    bool EqualsTime(DateTime otherTimeValue) const;

    // The same values as properties.
    std::string StringValue() const { return GetString(); }
    void SetStringValue(std::optional<std::string> value) const { SetString(std::move(value)); }
    int IntValue() const { return GetInt(); }
    void SetIntValue(int value) const { SetInt(value); }
    float FloatValue() const { return GetFloat(); }
    void SetFloatValue(float value) const { SetFloat(value); }
    std::int64_t LongValue() const { return GetLong(); }
    void SetLongValue(std::int64_t value) const { SetLong(value); }
    Decimal DecimalValue() const { return GetDecimal(); }
    void SetDecimalValue(const Decimal& value) const { SetDecimal(value); }
    bool BoolValue() const { return GetBool(); }
    void SetBoolValue(bool value) const { SetBool(value); }
    BigInt BigIntValue() const { return GetBigInt(); }
    void SetBigIntValue(const BigInt& value) const { SetBigInt(value); }
    DateTime DateTimeValue() const { return GetDateTime(); }
    void SetDateTimeValue(DateTime value) const { SetDateTime(value); }
    DateTime DateValue() const { return GetDate(); }
    void SetDateValue(DateTime value) const { SetDate(value); }
    DateTime TimeValue() const { return GetTime(); }
    void SetTimeValue(DateTime value) const { SetTime(value); }

    /// For the database's own storage service: a handle that keeps the node alive but not the database.
    SGNode WithoutDatabaseOwnership() const;
    /// Tells nodes apart for as long as they are held.
    const void* Identity() const { return state.get(); }

private:
    friend class SGContainer;
    friend struct NodeTypeHandler;

    SGNode(std::shared_ptr<TreeState> tree, std::shared_ptr<NodeState> state)
        : ValueLists(std::move(tree), std::move(state)) {}

    template <class T>
    T GetNumber(const T& defaultValue) const;
    template <class T>
    void SetNumber(NodeType type, const T& value) const;
    std::optional<DateTime> ParseDateTime() const;
};

template <ObjectKey Key>
SGNode SGContainer::operator[](const Key& key) const {
    return (*this)[FormatValue(key)];
}

}  // namespace Rungs::Brask::SaveGameSystem
