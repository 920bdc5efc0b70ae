#pragma once

#include <array>

#include "base/collections/ordered_map.h"
#include "base/core/error.h"
#include "save/json/json_kinds.h"

namespace Rungs::Brask::SaveGameSystem {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using ByteSet = std::array<bool, 256>;

constexpr ByteSet SetOf(std::string_view bytes) {
    ByteSet set{};
    for (const unsigned char byte : bytes) set[byte] = true;
    return set;
}

/// What the handles of one JSON node share. Private to this folder.
struct JsonBody {
    using Array = std::vector<SGJsonNode>;
    using Object = OrderedMap<std::string, SGJsonNode>;
    struct Null {};
    struct Placeholder {
        /// Adds `node` to the parent, the first time only, and gives it back. A parent that is a placeholder
        /// too becomes a container first, and so on up the chain.
        SGJsonNode Attach(SGJsonNode node);

        /// No container ever stores a placeholder, so holding the parent makes no cycle.
        SGJsonNode parent;
        std::optional<std::string> key;
    };

    /// Each kind is allocated at its own size: most nodes are numbers, which take a fraction of an object.
    template <class T>
    struct Holder;

    template <class T>
    static constexpr SGJsonNodeType kTagOf = std::is_same_v<T, Array>         ? SGJsonNodeType::Array
                                             : std::is_same_v<T, Object>      ? SGJsonNodeType::Object
                                             : std::is_same_v<T, std::string> ? SGJsonNodeType::String
                                             : std::is_same_v<T, double>      ? SGJsonNodeType::Number
                                             : std::is_same_v<T, Null>        ? SGJsonNodeType::NullValue
                                             : std::is_same_v<T, bool>        ? SGJsonNodeType::Boolean
                                                                              : SGJsonNodeType::None;

    template <class T, class... Args>
    static SGJsonNode Make(Args&&... arguments) {
        return SGJsonNode(
            std::shared_ptr<JsonBody>(std::make_shared<Holder<T>>(std::forward<Args>(arguments)...)));
    }

    /// Lets go of what a container or a placeholder holds one node at a time, since a tree may be as deep as
    /// memory allows and the stack is much smaller.
    static void Dismantle(Array& content);
    static void Dismantle(Object& content);
    static void Dismantle(Placeholder& content);
    /// Whether the handle is the only one to a body that holds other nodes.
    static bool HoldsOthersAlone(const SGJsonNode& handle);

    static JsonBody& Of(const SGJsonNode& node) {
        if (!node.body) throw NullReferenceError("The JSON node is missing.");
        return *node.body;
    }

    const SGJsonNodeType tag;
    bool isInline = false;
};

template <class T>
struct JsonBody::Holder : JsonBody {
    template <class... Args>
    explicit Holder(Args&&... arguments) : JsonBody{kTagOf<T>}, content(std::forward<Args>(arguments)...) {}
    ~Holder() {
        if constexpr (requires(T & held) { Dismantle(held); }) Dismantle(content);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    T content;
};

/// Null when the node is of another kind.
template <class T>
T* ContentOf(const SGJsonNode& node) {
    JsonBody& body = JsonBody::Of(node);
    return body.tag == JsonBody::kTagOf<T> ? &static_cast<JsonBody::Holder<T>&>(body).content : nullptr;
}

}  // namespace Rungs::Brask::SaveGameSystem
