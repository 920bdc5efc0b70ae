#include "base/core/log.h"
#include "engine/core/environment.h"
#include "save/tree/node.h"
#include "save/tree/record.h"
#include "save/tree/tree_state.h"

namespace Rungs::Brask::SaveGameSystem {

SGJsonNode ExactLong(std::int64_t value) {
    constexpr std::int64_t kLargestExact = 999'999'999'999'999;
    if (value >= -kLargestExact && value <= kLargestExact) return value;
    return std::to_string(value);
}

void NodeTypeHandler::ImportNodeIntoJChild(const SGNode& node, const SGJsonNode& entry) {
    const auto store = [&](SGJsonNode value) { entry.Set(KeyDefine::value, std::move(value)); };
    switch (const NodeType type = node.GetNodeType()) {
        case NodeType::Undefined:
        case NodeType::Object:
            break;
        case NodeType::String:
            store(node.GetNullableString());
            break;
        case NodeType::Int:
        case NodeType::Bool:
            store(node.GetInt());
            break;
        case NodeType::Float:
            store(double{node.GetFloat()});
            break;
        case NodeType::Long:
            store(ExactLong(node.GetLong()));
            break;
        case NodeType::Decimal:
            store(node.GetDecimal());
            break;
        case NodeType::BigInteger:
            store(FormatValue(node.GetBigInt(), {}, CurrentCulture()));
            break;
        default:
            Log::Error("Chưa code cho value type này: " + EnumName(type));
    }
}

void NodeTypeHandler::ImportJChildValueIntoNode(const SGJsonNode& value, const SGNode& node, NodeType type) {
    const auto lock = node.Lock();
    NodeState& state = *node.state;
    switch (type) {
        case NodeType::Undefined:
            break;
        case NodeType::String:
            state.stringValue = value.ToText();
            break;
        case NodeType::Int:
        case NodeType::Bool:
            state.numberValue = value.AsInt();
            break;
        case NodeType::Float:
            state.numberValue = value.AsFloat();
            break;
        case NodeType::Long:
            state.numberValue = value.AsLong();
            break;
        case NodeType::Decimal:
            state.numberValue = value.AsDecimal();
            break;
        case NodeType::BigInteger:
            state.numberValue = BigInt::Parse(value.Value());
            break;
        default:
            Log::Error("Chưa code cho value type này");
    }
}

}  // namespace Rungs::Brask::SaveGameSystem
