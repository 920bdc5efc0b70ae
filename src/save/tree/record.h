#pragma once

#include <string_view>

#include "save/json/json_node.h"
#include "save/tree/node_type.h"

namespace Rungs::Brask::SaveGameSystem {

class SGNode;

/// The member names of the records.
namespace KeyDefine {

inline constexpr std::string_view nodeIdSequence = "nIdSeq";
inline constexpr std::string_view listChild = "childs";
inline constexpr std::string_view childKeySeq = "cSeq";
inline constexpr std::string_view nodeType = "nType";
inline constexpr std::string_view nodeId = "nId";
inline constexpr std::string_view value = "val";

}  // namespace KeyDefine

/// A number if a JSON number's 15 digits can hold it, else a string of its digits. `AsLong` reads both.
SGJsonNode ExactLong(std::int64_t value);

/// Moves a node's value to and from the "val" member of its entry. Marks nothing as changed.
struct NodeTypeHandler {
    static void ImportNodeIntoJChild(const SGNode& node, const SGJsonNode& entry);
    /// Throws `FormatError` for a big integer that does not parse.
    static void ImportJChildValueIntoNode(const SGJsonNode& value, const SGNode& node, NodeType type);
};

}  // namespace Rungs::Brask::SaveGameSystem
