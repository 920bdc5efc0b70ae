/*
 * Reads and writes a node's value as text, number or boolean, whatever kind the node is. Most
 * accessors try the matching kind first, then a placeholder through `Attach`, and at last go by
 * way of the text of `Value` and `SetValue`. A write does not change the kind of an existing node.
 */
#include "base/text/format.h"
#include "base/text/number_parse.h"
#include "base/text/strings.h"
#include "engine/core/environment.h"
#include "save/json/json_body.h"
#include "save/json/truncate.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

using Placeholder = JsonBody::Placeholder;

// No result means neither word was found, and the caller decides: `SetValue` keeps the old flag,
// `AsBool` goes by whether there is text.
std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreAsciiCase(text, "true")) return true;
    if (EqualsIgnoreAsciiCase(text, "false")) return false;
    return std::nullopt;
}

/// Stores `value` through the node if it is a placeholder, and says whether it is one.
template <class T>
bool Attach(const SGJsonNode& node, T value) {
    auto* placeholder = ContentOf<Placeholder>(node);
    if (placeholder) placeholder->Attach(std::move(value));
    return placeholder != nullptr;
}

// Text is parsed as `T` directly and not through a double, which cannot hold every integer above
// 2^53.
template <class T>
T ReadLong(const SGJsonNode& node) {
    if (const auto* number = ContentOf<double>(node)) return TruncateTo<T>(*number);
    return Attach(node, T{0}) ? 0 : TryParseNumber<T>(node.Value()).value_or(0);
}

template <class T>
void WriteLong(const SGJsonNode& node, T value) {
    if (auto* number = ContentOf<double>(node)) {
        *number = static_cast<double>(value);
    } else if (!Attach(node, value)) {
        node.SetValue(FormatValue(value, {}, CurrentCulture()));
    }
}

}  // namespace

std::string SGJsonNode::Value() const {
    if (const auto* text = ContentOf<std::string>(*this)) return *text;
    // The capitals differ from the JSON form, but `ParseBool` ignores case, so the text reads
    // back.
    if (const auto* flag = ContentOf<bool>(*this)) return *flag ? "True" : "False";
    return IsNumber() || IsNull() ? ToString() : "";
}

// The text is converted to the kind the node has, and if it does not parse, the old value stays. A
// JSON null or a container is left unchanged.
void SGJsonNode::SetValue(std::string text) const {
    if (auto* held = ContentOf<std::string>(*this)) {
        *held = std::move(text);
    } else if (auto* number = ContentOf<double>(*this)) {
        *number = TryParseNumber<double>(text).value_or(*number);
    } else if (auto* flag = ContentOf<bool>(*this)) {
        *flag = ParseBool(text).value_or(*flag);
    } else {
        Attach(*this, std::move(text));
    }
}

double SGJsonNode::AsDouble() const {
    if (const auto* number = ContentOf<double>(*this)) return *number;
    return Attach(*this, 0.0) ? 0 : TryParseNumber<double>(Value()).value_or(0);
}

void SGJsonNode::SetAsDouble(double value) const {
    if (auto* number = ContentOf<double>(*this)) {
        *number = value;
    } else if (!Attach(*this, value)) {
        // Going through a number node gives the text the same form as a written number.
        SetValue(SGJsonNumber(value).Value());
    }
}

// 2.9 gives 2, and 3e9 gives 2147483647.
int SGJsonNode::AsInt() const {
    return TruncateTo<int>(AsDouble());
}

std::int64_t SGJsonNode::AsLong() const {
    return ReadLong<std::int64_t>(*this);
}

void SGJsonNode::SetAsLong(std::int64_t value) const {
    WriteLong(*this, value);
}

std::uint64_t SGJsonNode::AsULong() const {
    return ReadLong<std::uint64_t>(*this);
}

void SGJsonNode::SetAsULong(std::uint64_t value) const {
    WriteLong(*this, value);
}

bool SGJsonNode::AsBool() const {
    // Null must be caught first: its text is "null", which would count as true below.
    if (IsNull() || Attach(*this, false)) return false;
    const std::string text = Value();
    return ParseBool(text).value_or(!text.empty());
}

void SGJsonNode::SetAsBool(bool value) const {
    if (!Attach(*this, value)) SetValue(value ? "true" : "false");
}

Decimal SGJsonNode::AsDecimal() const {
    const std::string text = Value();
    const bool negative = text.starts_with('-');
    // The parser takes no sign, so `negative` doubles as the number of characters to skip: "-1.5"
    // is read as 1.5 and then negated.
    const Decimal magnitude = Decimal::TryParseUnsigned(std::string_view(text).substr(negative)).value_or(0);
    return negative ? -magnitude : magnitude;
}

}  // namespace Rungs::Brask::SaveGameSystem
