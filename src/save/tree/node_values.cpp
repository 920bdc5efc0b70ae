#include "engine/core/environment.h"
#include "save/json/truncate.h"
#include "save/tree/node.h"
#include "save/tree/tree_state.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

constexpr std::string_view kDateTimePattern = "dd-MM-yyyy HH:mm:ss";
constexpr std::string_view kDatePattern = "dd-MM-yyyy";
constexpr std::string_view kTimePattern = "HH:mm:ss";

template <class To, class From>
To Convert(const From& number) {
    if constexpr (std::is_same_v<To, From>) {
        return number;
    } else if constexpr (std::is_integral_v<From>) {
        return static_cast<To>(number);
    } else if constexpr (std::is_same_v<From, float>) {
        if constexpr (std::is_same_v<To, Decimal>) return Decimal::FromFloat(number);
        if constexpr (std::is_same_v<To, BigInt>) return BigInt::FromDouble(number);
        if constexpr (std::is_integral_v<To>) return TruncateTo<To>(number);
    } else {
        if constexpr (std::is_same_v<To, int>) return number.ToInt32();
        if constexpr (std::is_same_v<To, std::int64_t>) return number.ToInt64();
        if constexpr (std::is_same_v<To, float>) return number.ToFloat();
        if constexpr (std::is_same_v<To, Decimal>) return Decimal(number);
        if constexpr (std::is_same_v<To, BigInt>) return number.ToBigInt();
    }
}

}  // namespace

template <class T>
T SGNode::GetNumber(const T& defaultValue) const {
    const auto lock = Lock();
    switch (state->type) {
        case NodeType::Undefined:
            return defaultValue;
        case NodeType::Object:
            throw Error("Node value is not primitive");
        case NodeType::String:
            throw Error("Node value is not number");
        case NodeType::Int:
        case NodeType::Float:
        case NodeType::Long:
        case NodeType::Decimal:
        case NodeType::Bool:
        case NodeType::BigInteger:
            return std::visit([](const auto& number) { return Convert<T>(number); }, state->numberValue);
    }
    throw Error("Not programmed for this value type yet: " + std::to_string(static_cast<int>(state->type)));
}

template <class T>
void SGNode::SetNumber(NodeType type, const T& value) const {
    const auto lock = Lock();
    state->type = type;
    state->numberValue.emplace<T>(value);
    MarkContainerChanged();
}

std::optional<std::string> SGNode::GetNullableString(std::string_view defaultValue) const {
    const auto lock = Lock();
    if (state->type == NodeType::Undefined) return std::string(defaultValue);
    if (state->type != NodeType::String) throw Error("Node value is not string");
    return state->stringValue;
}

std::string SGNode::GetString(std::string_view defaultValue) const {
    return GetNullableString(defaultValue).value_or("");
}

void SGNode::SetString(std::optional<std::string> value) const {
    const auto lock = Lock();
    state->type = NodeType::String;
    state->stringValue = std::move(value);
    MarkContainerChanged();
}

int SGNode::GetInt(int defaultValue) const {
    return GetNumber(defaultValue);
}

void SGNode::SetInt(int value) const {
    SetNumber(NodeType::Int, value);
}

float SGNode::GetFloat(float defaultValue) const {
    return GetNumber(defaultValue);
}

void SGNode::SetFloat(float value) const {
    SetNumber(NodeType::Float, value);
}

std::int64_t SGNode::GetLong(std::int64_t defaultValue) const {
    return GetNumber(defaultValue);
}

void SGNode::SetLong(std::int64_t value) const {
    SetNumber(NodeType::Long, value);
}

Decimal SGNode::GetDecimal(const Decimal& defaultValue) const {
    return GetNumber(defaultValue);
}

void SGNode::SetDecimal(const Decimal& value) const {
    SetNumber(NodeType::Decimal, value);
}

void SGNode::SetBool(bool value) const {
    SetNumber(NodeType::Bool, value ? 1 : 0);
}

BigInt SGNode::GetBigInt(const BigInt& defaultValue) const {
    return GetNumber(defaultValue);
}

void SGNode::SetBigInt(const BigInt& value) const {
    SetNumber(NodeType::BigInteger, value);
}

std::optional<DateTime> SGNode::ParseDateTime() const {
    const std::string text = GetString();
    if (text.empty()) return std::nullopt;
    // No text matches two of the patterns, so every kind of date may try them in the same order.
    for (const std::string_view pattern : {kDateTimePattern, kDatePattern}) {
        if (const auto date = DateTime::TryParseExact(text, pattern)) return date;
    }
    return DateTime::ParseExact(text, kTimePattern, Now());
}

DateTime SGNode::GetDateTime(DateTime defaultValue) const {
    return ParseDateTime().value_or(defaultValue);
}

void SGNode::SetDateTime(DateTime value) const {
    SetString(value.ToString(kDateTimePattern));
}

DateTime SGNode::GetDate(DateTime defaultValue) const {
    const std::optional<DateTime> date = ParseDateTime();
    return date ? date->Date() : defaultValue;
}

void SGNode::SetDate(DateTime value) const {
    SetString(value.ToString(kDatePattern));
}

void SGNode::SetTime(DateTime value) const {
    SetString(value.ToString(kTimePattern));
}

bool SGNode::EqualsTime(DateTime otherTimeValue) const {
    return GetTime().ToString(kTimePattern) == otherTimeValue.ToString(kTimePattern);
}

}  // namespace Rungs::Brask::SaveGameSystem
