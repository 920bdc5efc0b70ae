/*
 * Reads, changes, copies and walks the tree that `SGJsonNode` handles form. Copies of a handle
 * share one body, so even const methods change what the other handles see. The methods ask
 * `ContentOf` for the kinds they can work on and do nothing, or give an empty result, for the
 * rest. Looking up an absent member changes nothing: it gives a placeholder that remembers its
 * parent, and a later `Add`, `AsArray` or `AsObject` on that builds the absent levels through
 * `Attach`.
 */
#include <algorithm>

#include "base/crypto/crypto.h"
#include "save/json/json_body.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

using Array = JsonBody::Array;
using Object = JsonBody::Object;
using Placeholder = JsonBody::Placeholder;

// `Set` and `Add` pass what they store through here. A missing handle or a placeholder goes in as
// the JSON null, so code that walks the children may use them without a check.
SGJsonNode AsStored(SGJsonNode node) {
    if (node.IsNullLike()) return SGJsonNull();
    return node;
}

std::string NewUniqueKey() {
    std::string key = ToHex(SecureRandomBytes(16));
    // Each position counts the dashes put in before it, so the order matters: 8, 12 + 1, 16 + 2,
    // 20 + 3. The 32 digits end up in groups of 8-4-4-4-12.
    for (const std::size_t position : {8, 13, 18, 23}) key.insert(position, 1, '-');
    return key;
}

/// Null when the container has no such position.
SGJsonNode* ChildAt(const SGJsonNode& container, int position) {
    // `Count` is 0 for all but arrays and objects, so a node that gets past this line and is no
    // array must be an object.
    if (position < 0 || position >= container.Count()) return nullptr;
    if (auto* array = ContentOf<Array>(container)) return &(*array)[position];
    Object& object = *ContentOf<Object>(container);
    object.Compact();
    return object.Find(object.EntryAt(position).first);
}

template <class... Kinds>
void ClearContent(const SGJsonNode& node) {
    ((ContentOf<Kinds>(node) ? void(*ContentOf<Kinds>(node) = Kinds()) : void()), ...);
}

/// The copy of a container still shares its children.
template <class... Kinds>
SGJsonNode CopyContent(const SGJsonNode& node) {
    SGJsonNode copy;
    ((ContentOf<Kinds>(node) ? void(copy = JsonBody::Make<Kinds>(*ContentOf<Kinds>(node))) : void()), ...);
    return copy;
}

/// A copy of the node that still shares its children, if it has any.
SGJsonNode ShallowClone(const SGJsonNode& node) {
    // A null has no content that could change, so the copy may share its body.
    if (node.IsNull()) return node;
    if (node.IsNullLike()) return {};
    SGJsonNode copy = CopyContent<Array, Object, std::string, double, bool>(node);
    copy.SetInline(node.Inline());
    return copy;
}

/// Calls `visit` with each child's place in the container.
template <class Visit>
void ForEachChild(const SGJsonNode& container, Visit&& visit) {
    if (auto* array = ContentOf<Array>(container)) {
        for (SGJsonNode& element : *array) visit(element);
    } else if (auto* object = ContentOf<Object>(container)) {
        for (auto& [key, member] : *object) visit(member);
    }
}

}  // namespace

// With an empty object `root`, `root["a"]["b"].Add("c", 1)` attaches a new object here for "b".
// The first turn wraps it as {"b": {}} in place of the placeholder for "a", the second adds that
// to `root` under "a" and stops. The object given back is already in the tree, so the "c" added to
// it next shows up there.
SGJsonNode JsonBody::Placeholder::Attach(SGJsonNode node) {
    // Built from the bottom up in a loop, since a chain of placeholders may be as long as memory allows.
    SGJsonNode target = std::exchange(parent, {});
    std::optional<std::string> place = key;
    SGJsonNode child = node;
    while (!target.IsMissing()) {
        auto* above = ContentOf<Placeholder>(target);
        if (!above) {
            place ? target.Add(*place, child) : target.Add(child);
            break;
        }
        // A level that was asked for by name becomes an object, one without a name an array.
        SGJsonNode container = place ? SGJsonNode(SGJsonObject()) : SGJsonNode(SGJsonArray());
        place ? container.Add(*place, child) : container.Add(child);
        child = std::move(container);
        place = above->key;
        target = std::exchange(above->parent, {});
    }
    return node;
}

int SGJsonNode::Count() const {
    if (const auto* array = ContentOf<Array>(*this)) return static_cast<int>(array->size());
    if (const auto* object = ContentOf<Object>(*this)) return static_cast<int>(object->size());
    return 0;
}

SGJsonNode SGJsonNode::operator[](std::string_view key) const {
    // Stored members are never missing, so a missing result means that the key is absent. A member
    // that holds the JSON null is returned as it is.
    if (SGJsonNode member = GetValueOrDefault(key, {}); !member.IsMissing()) return member;
    if (IsObject() || ContentOf<Placeholder>(*this)) return SGJsonLazyCreator(*this, std::string(key));
    // An array has no names, so the key is dropped and whatever is attached later goes to the end.
    if (IsArray()) return SGJsonLazyCreator(*this);
    return {};
}

SGJsonNode SGJsonNode::operator[](int position) const {
    if (const SGJsonNode* child = ChildAt(*this, position)) return *child;
    // The position is not remembered either: filling `list[7]` of a list of three elements appends
    // at position 3.
    if (IsArray() || ContentOf<Placeholder>(*this)) return SGJsonLazyCreator(*this);
    return {};
}

void SGJsonNode::Set(int position, SGJsonNode node) const {
    // A position out of range, even a negative one, appends to an array. An object is left alone,
    // since there is no key to add under.
    if (SGJsonNode* child = ChildAt(*this, position)) {
        *child = AsStored(std::move(node));
    } else if (!IsObject()) {
        Add(std::move(node));
    }
}

// The key matters only to objects. An array ignores it and appends, a placeholder becomes an
// object first, and a plain value ignores the call.
void SGJsonNode::Add(std::optional<std::string_view> key, SGJsonNode node) const {
    if (auto* object = ContentOf<Object>(*this)) {
        if (!key) return Add(NewUniqueKey(), std::move(node));
        object->Set(*key, AsStored(std::move(node)));
    } else if (auto* array = ContentOf<Array>(*this)) {
        array->push_back(AsStored(std::move(node)));
    } else if (auto* placeholder = ContentOf<Placeholder>(*this)) {
        placeholder->Attach(SGJsonObject()).Add(key, std::move(node));
    }
}

void SGJsonNode::Add(SGJsonNode node) const {
    if (auto* placeholder = ContentOf<Placeholder>(*this)) {
        placeholder->Attach(SGJsonArray()).Add(std::move(node));
    } else {
        Add("", std::move(node));
    }
}

SGJsonNode SGJsonNode::Remove(std::string_view key) const {
    SGJsonNode removed = GetValueOrDefault(key, {});
    if (auto* object = ContentOf<Object>(*this)) object->Remove(key);
    return removed;
}

SGJsonNode SGJsonNode::Remove(int position) const {
    const SGJsonNode* child = ChildAt(*this, position);
    if (!child) return {};
    // Copied before the removal, since erasing shifts the later elements into the place that
    // `child` points to.
    SGJsonNode removed = *child;
    if (auto* array = ContentOf<Array>(*this)) {
        array->erase(array->begin() + position);
    } else {
        Remove(ContentOf<Object>(*this)->EntryAt(position).first);
    }
    return removed;
}

SGJsonNode SGJsonNode::RemoveNode(const SGJsonNode& node) const {
    const std::vector<SGJsonNode> children = Children();
    // The two comparisons differ for a missing `node`: in an object it matches a member that is
    // null, in an array it matches nothing.
    const auto found = std::ranges::find_if(
        children, [&](const SGJsonNode& child) { return IsObject() ? child == node : child.Equals(node); });
    // Only an object reports a failed search by a missing result. Otherwise the position is one
    // past the last child, which `Remove` ignores, and `node` comes back all the same.
    if (found == children.end() && IsObject()) return {};
    Remove(static_cast<int>(found - children.begin()));
    return node;
}

SGJsonNode SGJsonNode::GetValueOrDefault(std::string_view key, SGJsonNode defaultValue) const {
    const auto* object = ContentOf<Object>(*this);
    if (const SGJsonNode* member = object ? object->Find(key) : nullptr) return *member;
    return defaultValue;
}

void SGJsonNode::Clear() const {
    // The body and its kind stay, so other handles see the change: a string becomes empty, a
    // number 0 and a flag false.
    ClearContent<Array, Object, std::string, double, bool>(*this);
}

SGJsonNode SGJsonNode::Clone() const {
    SGJsonNode copy = ShallowClone(*this);
    // Copies whose children are still shared; a list rather than recursion, so any depth can be copied.
    std::vector<SGJsonNode> unfinished{copy};
    while (!unfinished.empty()) {
        const SGJsonNode container = std::move(unfinished.back());
        unfinished.pop_back();
        ForEachChild(container, [&](SGJsonNode& child) {
            // `child` is a place in the copied container, so the original keeps its own children.
            // The handle put on the list shares the new body, and filling that later completes the
            // copy.
            child = ShallowClone(child);
            if (child.IsArray() || child.IsObject()) unfinished.push_back(child);
        });
    }
    return copy;
}

// Walks a list taken at the start, so a loop may add or remove members as it goes.
SGJsonNode::Enumerator SGJsonNode::begin() const {
    return Enumerator(Linq());
}

std::vector<SGJsonPair> SGJsonNode::Linq() const {
    if (const auto* object = ContentOf<Object>(*this)) return {object->begin(), object->end()};
    std::vector<SGJsonPair> pairs;
    for (SGJsonNode& element : Values()) pairs.emplace_back("", std::move(element));
    return pairs;
}

std::vector<std::string> SGJsonNode::Keys() const {
    const auto* object = ContentOf<Object>(*this);
    // An array gives an empty key for each element, which keeps this list as long as `Values()`.
    return object ? object->Keys() : std::vector<std::string>(Count());
}

std::vector<SGJsonNode> SGJsonNode::Values() const {
    if (const auto* array = ContentOf<Array>(*this)) return *array;
    const auto* object = ContentOf<Object>(*this);
    return object ? object->Values() : Array();
}

std::vector<SGJsonNode> SGJsonNode::DeepChildren() const {
    std::vector<SGJsonNode> descendants;
    std::vector<SGJsonNode> pending = Children();
    // The list is used from its back, so reversing puts the first child next. Parents come before
    // their children: [1, [2, 3], 4] gives 1, [2, 3], 2, 3, 4.
    std::ranges::reverse(pending);
    while (!pending.empty()) {
        descendants.push_back(std::move(pending.back()));
        pending.pop_back();
        std::vector<SGJsonNode> children = descendants.back().Children();
        pending.insert(pending.end(), std::make_move_iterator(children.rbegin()),
                       std::make_move_iterator(children.rend()));
    }
    return descendants;
}

SGJsonNode SGJsonNode::AsArray() const {
    // More than a test: on a placeholder this puts an empty array into the tree.
    if (auto* placeholder = ContentOf<Placeholder>(*this)) return placeholder->Attach(SGJsonArray());
    return IsArray() ? *this : SGJsonNode();
}

SGJsonNode SGJsonNode::AsObject() const {
    if (auto* placeholder = ContentOf<Placeholder>(*this)) return placeholder->Attach(SGJsonObject());
    return IsObject() ? *this : SGJsonNode();
}

bool SGJsonNode::Inline() const {
    return JsonBody::Of(*this).isInline;
}

void SGJsonNode::SetInline(bool value) const {
    // Nulls share one body, so a flag set on one would show on all of them; plain values ignore
    // the call too.
    if (IsArray() || IsObject()) body->isInline = value;
}

}  // namespace Rungs::Brask::SaveGameSystem
