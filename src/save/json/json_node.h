#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/number/decimal.h"

namespace Rungs::Brask::SaveGameSystem {

/// `None` is the placeholder.
enum class SGJsonNodeType { Array = 1, Object, String, Number, NullValue, Boolean, None, Custom = 255 };
enum class SGJsonTextMode { Compact, Indent };

class SGJsonNode;
struct JsonBody;
using SGJsonPair = std::pair<std::string, SGJsonNode>;

/// A shared handle to a node of a JSON tree; json_kinds.h makes the containers. Every node answers every
/// accessor, with an empty value where its kind has none. A missing member reads as a placeholder, which
/// joins the tree once something is stored through it: `root["a"]["b"].SetAsInt(5)` builds {"a":{"b":5}}.
///
/// A default handle is missing: it converts and compares like a JSON null, and any accessor throws
/// `NullReferenceError`. A tree is for one thread at a time, and must not be made to contain itself. Nothing
/// here recurses, so a tree may be as deep as memory allows.
class SGJsonNode {
public:
    static constexpr bool forceASCII = false;
    static constexpr bool longAsString = false;
    static constexpr bool allowLineComments = true;

    SGJsonNode() = default;
    SGJsonNode(std::nullptr_t) {}
    SGJsonNode(std::string text);
    SGJsonNode(std::string_view text) : SGJsonNode(std::string(text)) {}
    /// These two give the JSON null for no text.
    SGJsonNode(const char* text);
    SGJsonNode(const std::optional<std::string>& text);
    /// Every number is held as a double.
    SGJsonNode(double number);
    SGJsonNode(int number) : SGJsonNode(static_cast<double>(number)) {}
    SGJsonNode(std::int64_t number);
    SGJsonNode(std::uint64_t number);
    SGJsonNode(bool flag);
    /// A string node, so that no digit is lost.
    SGJsonNode(const Decimal& number) : SGJsonNode(number.ToString()) {}
    SGJsonNode(const SGJsonPair& pair);

    SGJsonNode(const SGJsonNode&) = default;
    SGJsonNode(SGJsonNode&&) = default;
    /// Only a named handle can be rebound, so `node["a"] = 5` does not compile: use `Set`.
    SGJsonNode& operator=(const SGJsonNode&) & = default;
    SGJsonNode& operator=(SGJsonNode&&) & = default;

    bool IsMissing() const { return !body; }
    /// Missing, a JSON null or a placeholder. Containers store all three as the JSON null.
    bool IsNullLike() const;

    SGJsonNodeType Tag() const;
    bool IsNumber() const { return Tag() == SGJsonNodeType::Number; }
    bool IsString() const { return Tag() == SGJsonNodeType::String; }
    bool IsBoolean() const { return Tag() == SGJsonNodeType::Boolean; }
    bool IsNull() const { return Tag() == SGJsonNodeType::NullValue; }
    bool IsArray() const { return Tag() == SGJsonNodeType::Array; }
    bool IsObject() const { return Tag() == SGJsonNodeType::Object; }

    // Containers. Keys are exact, and keep their order of insertion.

    int Count() const;
    /// An array ignores the key, and takes a position beyond its end as "after the last element".
    SGJsonNode operator[](std::string_view key) const;
    SGJsonNode operator[](int position) const;
    void Set(std::string_view key, SGJsonNode node) const { Add(key, std::move(node)); }
    void Set(int position, SGJsonNode node) const;
    /// Replaces an object's member of that key. For no key at all, a fresh unique identifier is made.
    void Add(std::optional<std::string_view> key, SGJsonNode node) const;
    /// Appends to an array; an object takes it under the empty key.
    void Add(SGJsonNode node) const;
    /// These give what was removed, or a missing node.
    SGJsonNode Remove(std::string_view key) const;
    SGJsonNode Remove(int position) const;
    /// Removes the first child that is equal to `node`.
    SGJsonNode RemoveNode(const SGJsonNode& node) const;
    bool HasKey(std::string_view key) const { return !GetValueOrDefault(key, {}).IsMissing(); }
    SGJsonNode GetValueOrDefault(std::string_view key, SGJsonNode defaultValue) const;
    /// Empties a container or a text, and zeroes a number or a boolean.
    void Clear() const;
    /// Deep. A placeholder gives a missing node.
    SGJsonNode Clone() const;

    /// A walk over the children as they were when it began; an array's have the empty key.
    class Enumerator;
    Enumerator begin() const;
    std::default_sentinel_t end() const { return {}; }
    using LinqEnumerator = std::vector<SGJsonPair>;
    using KeyEnumerator = std::vector<std::string>;
    using ValueEnumerator = std::vector<SGJsonNode>;
    LinqEnumerator Linq() const;
    KeyEnumerator Keys() const;
    ValueEnumerator Values() const;
    std::vector<SGJsonNode> Children() const { return Values(); }
    /// Every descendant, each before its own children.
    std::vector<SGJsonNode> DeepChildren() const;

    // Values. Text that does not parse reads as 0. Reading a number, a boolean or a container through a
    // placeholder stores the empty value of that kind.

    std::string Value() const;
    void SetValue(std::string text) const;
    double AsDouble() const;
    void SetAsDouble(double value) const;
    /// The integers drop a fraction, and stop at the ends of their range.
    int AsInt() const;
    void SetAsInt(int value) const { SetAsDouble(value); }
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    void SetAsFloat(float value) const { SetAsDouble(value); }
    std::int64_t AsLong() const;
    void SetAsLong(std::int64_t value) const;
    std::uint64_t AsULong() const;
    void SetAsULong(std::uint64_t value) const;
    /// Any text but "false" and the empty one is true, and so is every number.
    bool AsBool() const;
    void SetAsBool(bool value) const;
    /// Reads only an optional "-", digits and one optional point.
    Decimal AsDecimal() const;
    void SetAsDecimal(const Decimal& value) const { SetValue(value.ToString()); }
    /// This node if it is of that kind, else a missing one.
    SGJsonNode AsArray() const;
    SGJsonNode AsObject() const;

    /// Conversions that give nothing, or 0, for a null-like node, and never change the tree.
    std::optional<std::string> ToText() const { return IsNullLike() ? std::nullopt : std::optional(Value()); }
    explicit operator double() const { return IsNullLike() ? 0 : AsDouble(); }
    explicit operator float() const { return IsNullLike() ? 0 : AsFloat(); }
    explicit operator int() const { return IsNullLike() ? 0 : AsInt(); }
    explicit operator std::int64_t() const { return IsNullLike() ? 0 : AsLong(); }
    explicit operator std::uint64_t() const { return IsNullLike() ? 0 : AsULong(); }
    Decimal ToDecimal() const { return IsNullLike() ? 0 : AsDecimal(); }
    bool ToBool() const { return !IsNullLike() && AsBool(); }

    /// Texts and numbers are equal by value; containers and boolean nodes only to themselves.
    bool Equals(const SGJsonNode& other) const;
    std::size_t GetHashCode() const;
    /// As `Equals`, and all null-like nodes are equal.
    bool operator==(const SGJsonNode& other) const;
    template <std::same_as<bool> Flag>
    bool operator==(Flag flag) const {
        return !IsMissing() && IsBoolean() && AsBool() == flag;
    }
    bool operator==(const Decimal& number) const { return *this == SGJsonNode(number.ToDouble()); }
    bool operator==(std::integral auto number) const requires(!std::same_as<decltype(number), bool>) {
        return *this == SGJsonNode(static_cast<double>(number));
    }

    // Text.

    /// A forgiving reader: it takes unquoted words, stray commas, line comments and unclosed containers.
    /// Throws `FormatError` for unbalanced quotes, a broken escape, a closing bracket or a value with no
    /// container. Nesting has no limit but memory.
    static SGJsonNode Parse(std::string_view text);
    /// The node for one token.
    static SGJsonNode ParseElement(std::string_view token, bool quoted);
    /// As it stands between double quotes.
    static std::string Escape(std::string_view text);

    /// Compact. Numbers have at most 15 significant digits.
    std::string ToString() const;
    std::string ToString(int indentStep) const;
    void WriteToStringBuilder(std::string& builder, int indent, int indentStep, SGJsonTextMode mode) const;
    /// An inline container is written compactly even in indented text.
    bool Inline() const;
    void SetInline(bool value) const;

protected:
    explicit SGJsonNode(std::shared_ptr<JsonBody> body) : body(std::move(body)) {}

private:
    friend struct JsonBody;

    std::shared_ptr<JsonBody> body;
};

class SGJsonNode::Enumerator {
public:
    explicit Enumerator(std::vector<SGJsonPair> pairs) : pairs(std::move(pairs)) {}

    const SGJsonPair& operator*() const { return pairs[position]; }
    void operator++() { ++position; }
    bool operator==(std::default_sentinel_t) const { return position == pairs.size(); }

private:
    std::vector<SGJsonPair> pairs;
    std::size_t position = 0;
};

}  // namespace Rungs::Brask::SaveGameSystem
