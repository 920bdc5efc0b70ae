/*
 * Reads and changes the save tree through light handles, each a pair of shared tree and node
 * state. Methods take the tree's one mutex, load the node's record if that has not been done,
 * change the state in memory and then mark the affected record for the storage service to write.
 * They call each other with the lock held, which works only because the mutex is recursive.
 * Deleting gathers the whole subtree before it changes any of it.
 */
#include "save/tree/container.h"

#include <unordered_set>

#include "base/core/log.h"
#include "save/tree/database.h"
#include "save/tree/tree_state.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

bool CheckKey(std::string_view key) {
    if (key.empty()) Log::Error("Child key cannot empty");
    return !key.empty();
}

void LogEmptyPath() {
    Log::Error("Child keys cannot empty");
}

}  // namespace

// An empty handle is caught here, so code that uses `state` or `tree` directly must have come
// through this or one of the locks first.
TreeState& SGContainer::Tree() const {
    if (!state) throw NullReferenceError("The save node or database is missing.");
    return *tree;
}

NodeState& SGContainer::State() const {
    Tree();
    return *state;
}

bool SGContainer::IsDatabase() const {
    return state == Tree().top;
}

std::unique_lock<std::recursive_mutex> SGContainer::Lock() const {
    return std::unique_lock(Tree().mutex);
}

// The flag is tested under the lock, so two threads cannot both find the node unloaded.
std::unique_lock<std::recursive_mutex> SGContainer::LockLoaded() const {
    auto lock = Lock();
    if (!state->isInitialized) InitializeIfNot();
    return lock;
}

SGNode SGContainer::Handle(std::shared_ptr<NodeState> node) const {
    return {tree, std::move(node)};
}

Database SGContainer::GetDatabase() const {
    return {tree, Tree().top};
}

// Marks the record that holds this container's children. For a node that record is found by its
// id, so it must have one by now.
void SGContainer::MarkChanged() const {
    IsDatabase() ? tree->storage->SetDatabaseChanged(GetDatabase())
                 : tree->storage->SetNodeChanged(Handle(state));
}

// Marks the record one level up, where this node itself is entered: the database's for a top-level
// node, otherwise the parent's. If the parent is gone, nothing is marked.
void SGContainer::MarkContainerChanged() const {
    if (state->isTopLevel) {
        tree->storage->SetDatabaseChanged(GetDatabase());
    } else if (auto parent = state->parent.lock()) {
        tree->storage->SetNodeChanged(Handle(std::move(parent)));
    }
}

// Creates the child when there is none, so even a lookup can change the save; `HasChild` tests
// without creating. An empty key gives an empty handle, which throws when it is used.
SGNode SGContainer::operator[](std::string_view key) const {
    if (!CheckKey(key)) return {};
    const auto lock = LockLoaded();
    if (state->type != NodeType::Object && !IsDatabase()) BecomeObject();
    if (const auto* existing = state->Children().nodes.Find(key)) return Handle(*existing);
    SGNode child = Handle(AddChildState(state, IsDatabase(), key));
    MarkChanged();
    return child;
}

// Gives the node what it needs to hold children: an id, and so a record of its own, and the type.
// A node that already has an id keeps it, and with it its record.
void SGContainer::BecomeObject() const {
    const bool needsId = !state->HasNodeId();
    if (needsId) {
        GetDatabase().IncreaseNodeIdSeq();
        state->nodeId = tree->nodeIdSeq;
    }
    state->type = NodeType::Object;
    MarkContainerChanged();
    // Children that `FromJson` gave to a node without a record have one to go into now.
    if (needsId && !state->Children().nodes.empty()) MarkChanged();
}

SGNode SGContainer::AddChild(std::string_view key) const {
    return (*this)[key];
}

SGNode SGContainer::AddChild() const {
    const auto lock = LockLoaded();
    // A reference, so the loop advances the stored sequence itself. If a caller has already used
    // "7" as a key, the sequence passes over 7.
    std::int64_t& sequence = state->Children().childKeySeq;
    do {
        sequence = NextInSequence(sequence);
    } while (HasChild(std::to_string(sequence)));
    return (*this)[std::to_string(sequence)];
}

int SGContainer::ChildCount() const {
    const auto lock = LockLoaded();
    return static_cast<int>(state->Children().nodes.size());
}

bool SGContainer::HasChild(std::string_view key) const {
    if (key.empty()) return false;
    const auto lock = LockLoaded();
    return state->Children().nodes.Contains(key);
}

SGNode SGContainer::GetChildAt(int index) const {
    const auto lock = LockLoaded();
    if (index < 0 || index >= ChildCount())
        throw IndexError("No child has the index " + std::to_string(index));
    // The index was checked against the number of children, so the entries are compacted before it
    // is used as a position.
    state->Children().nodes.Compact();
    return Handle(state->Children().nodes.EntryAt(index).second);
}

bool SGContainer::TryGetChild(std::string_view key, SGNode& child) const {
    // `child` may be this very handle.
    const SGContainer self = *this;
    const auto lock = self.Lock();
    // `HasChild` is asked first because `operator[]` would create a missing child.
    child = CheckKey(key) && self.HasChild(key) ? self[key] : SGNode();
    return static_cast<bool>(child);
}

bool SGContainer::TryGetChild(SGNode& child, const std::vector<std::string>& keys) const {
    const SGContainer self = *this;
    const auto lock = self.Lock();
    child = {};
    if (keys.empty() && !self.IsDatabase()) LogEmptyPath();
    for (const std::string& key : keys) {
        // `child` is both result and cursor: for the keys "a", "b" the first step looks in `self`
        // and the second in "a". A failed step leaves it empty.
        const SGContainer& from = child ? child : self;
        if (!from.TryGetChild(key, child)) return false;
    }
    return !keys.empty();
}

bool SGContainer::TryGetChild(SGNode& child, const std::vector<FormatArg>& keys) const {
    // The overload called below logs an empty path for nodes, so this logs it only for the
    // database, and either way there is one message.
    if (keys.empty() && IsDatabase()) LogEmptyPath();
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const FormatArg& key : keys) texts.push_back(FormatValue(key));
    return TryGetChild(child, texts);
}

std::int64_t SGContainer::ChildKeySeq() const {
    const auto lock = LockLoaded();
    return state->Children().childKeySeq;
}

// Neither loads the record nor marks it as changed.
void SGContainer::SetChildKeySeq(std::int64_t value) const {
    const auto lock = Lock();
    state->Children().childKeySeq = value;
}

void SGContainer::DeleteChild(std::string_view key) const {
    if (!CheckKey(key)) return;
    const auto lock = LockLoaded();
    if (const auto* child = state->Children().nodes.Find(key)) {
        DeleteInternal({*child});
    } else {
        Log::Info("Has no child with this key to delete: " + std::string(key));
    }
}

void SGContainer::DeleteChildAt(int index) const {
    // Held over both steps, so that the index still means the same child when it is deleted.
    const auto lock = Lock();
    DeleteInternal({GetChildAt(index).state});
}

void SGContainer::DeleteAllChild() const {
    DeleteAllChild([](const SGNode&) { return true; });
}

int SGContainer::DeleteAllChild(const std::function<bool(const SGNode&)>& match) const {
    const auto lock = LockLoaded();
    if (ChildCount() == 0) return 0;
    // Matches are collected first, since deleting would change the children while the loop walks
    // them. The result counts these direct children, not what is deleted below them.
    std::vector<std::shared_ptr<NodeState>> doomed;
    for (const SGNode& child : *this) {
        if (match(child)) doomed.push_back(child.state);
    }
    DeleteInternal(doomed);
    return static_cast<int>(doomed.size());
}

void SGContainer::DeleteInternal(const std::vector<std::shared_ptr<NodeState>>& children) const {
    // Every record below is read first, so that a failed read leaves nothing half deleted. An id that comes
    // up again is not followed: damaged records may refer to each other in a circle.
    std::vector<std::shared_ptr<NodeState>> doomed = children;
    std::unordered_set<std::int64_t> seen;
    // The list grows while it is walked, hence the index: {A} becomes {A, B, C} when A has the
    // children B and C, and theirs follow at the end.
    for (std::size_t next = 0; next < doomed.size(); ++next) {
        const SGNode node = Handle(doomed[next]);
        if (node.HasNodeId() && seen.insert(node.NodeId()).second) node.InitializeIfNot();
        if (!node.state->children) continue;
        for (const auto& [key, child] : node.state->children->nodes) doomed.push_back(child);
    }

    for (const auto& node : doomed) {
        // Both flags are set before the mark, which has the record of a deleted node removed.
        // Counting as initialized keeps handles that are still held from loading the old record
        // again.
        node->isDeleted = node->isInitialized = true;
        if (node->children) node->children->Clear();
        // Every descendant with an id has its own record, which would stay in storage if only the
        // top one were marked.
        if (node->HasNodeId()) Handle(node).MarkChanged();
    }
    for (const auto& child : children) state->Children().nodes.Remove(child->key);
    if (!children.empty()) ++state->Children().version;
    MarkChanged();
}

}  // namespace Rungs::Brask::SaveGameSystem
