/*
 * Links new nodes into a save tree, closes the tree's storage when the shared state goes, and
 * steps its sequences with an overflow check.
 */
#include "save/tree/tree_state.h"

#include "base/core/log.h"

namespace Rungs::Brask::SaveGameSystem {

std::shared_ptr<NodeState> AddChildState(const std::shared_ptr<NodeState>& container, bool isTop,
                                         std::string_view key) {
    auto child = std::make_shared<NodeState>(key);
    child->isTopLevel = isTop;
    // What grows under a deleted node must not get a record that nothing refers to.
    child->isDeleted = container->isDeleted;
    if (isTop) {
        child->root = child;
    } else {
        child->parent = container;
        child->root = container->root;
    }
    ChildSet& children = container->Children();
    // The map's key views the child's own string, which lives as long as the shared pointer in the
    // same entry holds the node.
    children.nodes.Add(child->key, child);
    ++children.version;
    return child;
}

TreeState::~TreeState() {
    if (storage && !isClosed) Guarded([this] { storage->CloseService(); });
}

std::int64_t NextInSequence(std::int64_t last) {
    // The test comes first because signed overflow is undefined.
    if (last == INT64_MAX) throw OverflowError("A sequence of the save database is used up.");
    return last + 1;
}

}  // namespace Rungs::Brask::SaveGameSystem
