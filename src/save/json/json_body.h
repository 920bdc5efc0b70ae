#pragma once

#include <variant>

#include "base/collections/ordered_map.h"
#include "base/core/error.h"
#include "save/json/json_kinds.h"

namespace Rungs::Brask::SaveGameSystem {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// What the handles of one JSON node share. Private to this folder.
struct JsonBody {
    using Array = std::vector<SGJsonNode>;
    using Object = OrderedMap<std::string, SGJsonNode>;
    struct Null {};
    struct Placeholder {
        /// Adds `node` to the parent, the first time only, and gives it back.
        SGJsonNode Attach(SGJsonNode node) {
            const SGJsonNode target = std::exchange(parent, {});
            if (!target.IsMissing()) key ? target.Add(*key, node) : target.Add(node);
            return node;
        }

        /// No container ever stores a placeholder, so holding the parent makes no cycle.
        SGJsonNode parent;
        std::optional<std::string> key;
    };

    template <class T, class... Args>
    explicit JsonBody(std::in_place_type_t<T> kind, Args&&... arguments)
        : content(kind, std::forward<Args>(arguments)...) {}

    template <class T, class... Args>
    static SGJsonNode Make(Args&&... arguments) {
        return SGJsonNode(
            std::make_shared<JsonBody>(std::in_place_type<T>, std::forward<Args>(arguments)...));
    }

    static JsonBody& Of(const SGJsonNode& node) {
        if (!node.body) throw NullReferenceError("The JSON node is missing.");
        return *node.body;
    }

    /// In the order of `SGJsonNodeType`.
    std::variant<Array, Object, std::string, double, Null, bool, Placeholder> content;
    bool isInline = false;
};

/// Null when the node is of another kind.
template <class T>
T* ContentOf(const SGJsonNode& node) {
    return std::get_if<T>(&JsonBody::Of(node).content);
}

}  // namespace Rungs::Brask::SaveGameSystem
