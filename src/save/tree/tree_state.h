#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <variant>

#include "base/collections/ordered_map.h"
#include "base/number/decimal.h"
#include "save/storage/storage_service.h"
#include "save/tree/node_type.h"

// What the handles of a save tree share. Private to this folder, and guarded by the tree's lock.
namespace Rungs::Brask::SaveGameSystem {

struct NodeState;

/// A boolean is held as the integer 0 or 1.
using NumberValue = std::variant<int, float, std::int64_t, Decimal, BigInt>;

struct ChildSet {
    void Clear() {
        nodes.Clear();
        ++version;
    }

    /// Each key views its node's own.
    OrderedMap<std::string_view, std::shared_ptr<NodeState>> nodes;
    std::int64_t childKeySeq = Core::SGConstant::defaultChildKeySeq;
    /// Changes whenever a child comes or goes.
    std::uint32_t version = 0;
};

struct NodeState {
    explicit NodeState(std::string_view key) : key(key) {}

    /// Most nodes are values, which never need a child set.
    ChildSet& Children() {
        if (!children) children = std::make_unique<ChildSet>();
        return *children;
    }
    bool HasNodeId() const { return nodeId > Core::SGConstant::defaultNodeId; }

    const std::string key;
    NodeType type = NodeType::Undefined;
    bool isTopLevel = false;
    bool isInitialized = false;
    bool isDeleted = false;
    std::int64_t nodeId = Core::SGConstant::defaultNodeId;
    std::unique_ptr<ChildSet> children;
    std::weak_ptr<NodeState> parent;
    std::weak_ptr<NodeState> root;
    std::optional<std::string> stringValue;
    NumberValue numberValue;
};

/// Adds a child to `container`, which is a node or the tree's `top`.
std::shared_ptr<NodeState> AddChildState(const std::shared_ptr<NodeState>& container, bool isTop,
                                         std::string_view key);

struct TreeState {
    /// Closes the storage, which writes what is pending.
    ~TreeState();

    std::recursive_mutex mutex;
    std::string databaseId;
    std::atomic<bool> isClosed = false;
    std::int64_t nodeIdSeq = Core::SGConstant::defaultNodeIdSeq;
    /// Holds the top-level nodes, and is no node itself.
    const std::shared_ptr<NodeState> top = std::make_shared<NodeState>("");
    std::unique_ptr<StorageService> storage;
};

/// The next value of a sequence. Throws `OverflowError`, which only a damaged record can bring about.
std::int64_t NextInSequence(std::int64_t last);

}  // namespace Rungs::Brask::SaveGameSystem
