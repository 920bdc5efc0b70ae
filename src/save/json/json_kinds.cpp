/*
 * Builds the nodes of each kind, compares and hashes them, and takes trees apart when their last
 * handle goes. `Make` picks a node's tag from its C++ type, while nulls all share one body. When a
 * container or placeholder dies, `Dismantle` checks whether a child would set off further
 * destructors, and only then moves the children to a list that `Release` works through. `Equals`,
 * `operator==` and `GetHashCode` have to change together, so that equal nodes keep equal hashes.
 */
#include <algorithm>
#include <iterator>

#include "save/json/json_body.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

// Made at first use, so nodes built during the static initialization of other files can rely on
// it.
const SGJsonNode& SharedNull() {
    static const SGJsonNode kNull = JsonBody::Make<JsonBody::Null>();
    return kNull;
}

template <class T>
SGJsonNode LongNode(T number) {
    // A double holds whole numbers exactly only up to 2^53: 9007199254740993 would become
    // 9007199254740992. As text it keeps every digit.
    return SGJsonNode::longAsString ? SGJsonNode(std::to_string(number))
                                    : SGJsonNode(static_cast<double>(number));
}

}  // namespace

SGJsonNode::SGJsonNode(std::string text) : SGJsonNode(JsonBody::Make<std::string>(std::move(text))) {}
// A null pointer becomes the JSON null; building a `std::string` from it would be undefined.
SGJsonNode::SGJsonNode(const char* text)
    : SGJsonNode(text ? JsonBody::Make<std::string>(text) : SharedNull()) {}
SGJsonNode::SGJsonNode(const std::optional<std::string>& text)
    : SGJsonNode(text ? SGJsonNode(*text) : SharedNull()) {}
SGJsonNode::SGJsonNode(double number) : SGJsonNode(JsonBody::Make<double>(number)) {}
SGJsonNode::SGJsonNode(std::int64_t number) : SGJsonNode(LongNode(number)) {}
SGJsonNode::SGJsonNode(std::uint64_t number) : SGJsonNode(LongNode(number)) {}
SGJsonNode::SGJsonNode(bool flag) : SGJsonNode(JsonBody::Make<bool>(flag)) {}
SGJsonNode::SGJsonNode(const SGJsonPair& pair) : SGJsonNode(pair.second) {}

SGJsonObject::SGJsonObject(std::initializer_list<std::pair<std::string_view, SGJsonNode>> members)
    : SGJsonNode(JsonBody::Make<JsonBody::Object>()) {
    for (const auto& [key, node] : members) Add(key, node);
}

SGJsonArray::SGJsonArray(std::initializer_list<SGJsonNode> elements)
    : SGJsonNode(JsonBody::Make<JsonBody::Array>()) {
    for (const SGJsonNode& element : elements) Add(element);
}

SGJsonNull::SGJsonNull() : SGJsonNode(SharedNull()) {}

SGJsonLazyCreator::SGJsonLazyCreator(SGJsonNode parent, std::optional<std::string> key)
    : SGJsonNode(
          JsonBody::Make<JsonBody::Placeholder>(JsonBody::Placeholder{std::move(parent), std::move(key)})) {}

SGJsonNodeType SGJsonNode::Tag() const {
    return JsonBody::Of(*this).tag;
}

bool SGJsonNode::IsNullLike() const {
    // The missing case comes first because `Tag` throws on it. `None` is the tag of a placeholder,
    // for which `kTagOf` has no case of its own.
    return IsMissing() || IsNull() || Tag() == SGJsonNodeType::None;
}

bool SGJsonNode::Equals(const SGJsonNode& other) const {
    // Only a placeholder equals a missing handle here; the JSON null does not, though `operator==`
    // treats all three alike.
    if (other.IsMissing()) return Tag() == SGJsonNodeType::None;
    if (IsString() && other.IsString())
        return *ContentOf<std::string>(*this) == *ContentOf<std::string>(other);
    // Unequal numbers go on to the last line, where a NaN still equals itself if both handles
    // share the body.
    if (IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble()) return true;
    // Flags and containers are equal only as the same body: two nodes made separately from `true`
    // differ.
    return body == other.body;
}

bool SGJsonNode::operator==(const SGJsonNode& other) const {
    return IsNullLike() ? other.IsNullLike() : Equals(other);
}

std::size_t SGJsonNode::GetHashCode() const {
    if (const auto* text = ContentOf<std::string>(*this)) return std::hash<std::string>()(*text);
    if (const auto* number = ContentOf<double>(*this)) return std::hash<double>()(*number);
    if (const auto* flag = ContentOf<bool>(*this)) return *flag;
    // Null-like nodes compare equal to one another, so they need the same hash.
    return IsNullLike() ? 0 : std::hash<JsonBody*>()(body.get());
}

namespace {

void MoveOut(JsonBody::Array& content, std::vector<SGJsonNode>& handles) {
    std::ranges::move(content, std::back_inserter(handles));
    content.clear();
}

void MoveOut(JsonBody::Object& content, std::vector<SGJsonNode>& handles) {
    for (auto& [key, child] : content) handles.push_back(std::move(child));
    content.Clear();
}

void MoveOut(JsonBody::Placeholder& content, std::vector<SGJsonNode>& handles) {
    handles.push_back(std::move(content.parent));
}

/// Bodies that only this content holds are taken apart here, and what they hold goes on the list in turn, so
/// each destructor that runs finds nothing left that holds others.
template <class Content>
void Release(Content& content) {
    std::vector<SGJsonNode> handles;
    MoveOut(content, handles);
    while (!handles.empty()) {
        // Moved rather than copied: a second handle left in the list would raise the count to 2,
        // and no body would ever look unshared.
        const SGJsonNode handle = std::move(handles.back());
        handles.pop_back();
        // A shared body lives on, and a plain value has nothing below it, so dropping the handle
        // is enough. For [[[1]]] the list holds [[1]], then [1], then 1, and each emptied array
        // dies before the next is opened.
        if (!JsonBody::HoldsOthersAlone(handle)) continue;
        if (auto* array = ContentOf<JsonBody::Array>(handle)) {
            MoveOut(*array, handles);
        } else if (auto* object = ContentOf<JsonBody::Object>(handle)) {
            MoveOut(*object, handles);
        } else {
            MoveOut(*ContentOf<JsonBody::Placeholder>(handle), handles);
        }
    }
}

template <class Content>
void DismantleContent(Content& content) {
    // Most containers hold only values, which need no care.
    const auto holdsOthersAlone = [](const SGJsonNode& handle) { return JsonBody::HoldsOthersAlone(handle); };
    if constexpr (std::is_same_v<Content, JsonBody::Placeholder>) {
        if (holdsOthersAlone(content.parent)) Release(content);
    } else if constexpr (std::is_same_v<Content, JsonBody::Object>) {
        if (std::ranges::any_of(content, [&](const auto& member) { return holdsOthersAlone(member.second); }))
            Release(content);
    } else {
        if (std::ranges::any_of(content, holdsOthersAlone)) Release(content);
    }
}

}  // namespace

bool JsonBody::HoldsOthersAlone(const SGJsonNode& handle) {
    // A placeholder that has been attached has an empty parent, so handles without a body do turn
    // up here.
    if (!handle.body || handle.body.use_count() != 1) return false;
    const SGJsonNodeType tag = handle.body->tag;
    // `None` counts because a placeholder's parent may head a long chain of others.
    return tag == SGJsonNodeType::Array || tag == SGJsonNodeType::Object || tag == SGJsonNodeType::None;
}

// `~Holder` calls `Dismantle` just for types with an overload. A new kind that holds nodes needs
// one, plus a `MoveOut`, a branch in `Release` and its tag in `HoldsOthersAlone`.
void JsonBody::Dismantle(Array& content) {
    DismantleContent(content);
}

void JsonBody::Dismantle(Object& content) {
    DismantleContent(content);
}

void JsonBody::Dismantle(Placeholder& content) {
    DismantleContent(content);
}

}  // namespace Rungs::Brask::SaveGameSystem
