#include "save/tree/node.h"

#include "save/tree/database.h"
#include "save/tree/tree_state.h"

namespace Rungs::Brask::SaveGameSystem {

SGNode::SGNode(std::string_view key, const Database& database, const SGNode& parent, NodeType type,
               std::int64_t nodeId)
    : SGNode(key, database, SGNode(), parent, type, nodeId) {}

SGNode::SGNode(std::string_view key, const Database& database, const SGNode& root, const SGNode& parent,
               NodeType type, std::int64_t nodeId)
    : SGNode(database.Handle(std::make_shared<NodeState>(key))) {
    state->type = type;
    state->nodeId = nodeId;
    state->isTopLevel = !parent;
    state->parent = parent.state;
    state->root = root ? root.state : state;
}

std::string SGNode::Key() const {
    return State().key;
}

SGNode SGNode::Root() const {
    return Handle(State().root.lock());
}

SGNode SGNode::Parent() const {
    return Handle(State().parent.lock());
}

NodeType SGNode::GetNodeType() const {
    const auto lock = Lock();
    return state->type;
}

void SGNode::SetNodeType(NodeType type) const {
    const auto lock = Lock();
    state->type = type;
}

std::int64_t SGNode::NodeId() const {
    const auto lock = Lock();
    return state->nodeId;
}

void SGNode::SetNodeId(std::int64_t nodeId) const {
    const auto lock = Lock();
    state->nodeId = nodeId;
}

bool SGNode::IsDeleted() const {
    const auto lock = Lock();
    return state->isDeleted;
}

void SGNode::SetIsDeleted(bool value) const {
    const auto lock = Lock();
    state->isDeleted = value;
}

void SGNode::Delete() const {
    const auto lock = Lock();
    const SGContainer container = state->isTopLevel ? SGContainer(GetDatabase()) : Parent();
    if (!container) return;
    // The key may by now belong to a new node, which a stale handle must not take away.
    if (state->isDeleted) {
        for (const SGNode& child : container) {
            if (child.state->key == state->key && child != *this) return;
        }
    }
    container.DeleteChild(state->key);
}

SGNode SGNode::WithoutDatabaseOwnership() const {
    return {UnownedTree(), state};
}

}  // namespace Rungs::Brask::SaveGameSystem
