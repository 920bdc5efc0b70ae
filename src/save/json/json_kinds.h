#pragma once

#include <initializer_list>

#include "save/json/json_node.h"

// Each of these makes a node of its kind. They add nothing to the handle, and may be sliced to it.
namespace Rungs::Brask::SaveGameSystem {

struct SGJsonObject : SGJsonNode {
    SGJsonObject(std::initializer_list<std::pair<std::string_view, SGJsonNode>> members = {});
};

struct SGJsonArray : SGJsonNode {
    SGJsonArray(std::initializer_list<SGJsonNode> elements = {});
};

struct SGJsonString : SGJsonNode {
    explicit SGJsonString(std::string text) : SGJsonNode(std::move(text)) {}
};

struct SGJsonNumber : SGJsonNode {
    explicit SGJsonNumber(double number) : SGJsonNode(number) {}
};

struct SGJsonBool : SGJsonNode {
    explicit SGJsonBool(bool flag) : SGJsonNode(flag) {}
};

/// Every JSON null is one and the same node.
struct SGJsonNull : SGJsonNode {
    SGJsonNull();
};

/// The placeholder for `parent`'s member `key`, or for its next element.
struct SGJsonLazyCreator : SGJsonNode {
    explicit SGJsonLazyCreator(SGJsonNode parent, std::optional<std::string> key = std::nullopt);
};

namespace SGJson {

inline SGJsonNode Parse(std::string_view text) {
    return SGJsonNode::Parse(text);
}

/// For text that may have been cut short: as `Parse`, but an unclosed container is a `FormatError`.
SGJsonNode ParseComplete(std::string_view text);

}  // namespace SGJson
}  // namespace Rungs::Brask::SaveGameSystem
