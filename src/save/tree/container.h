#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/format.h"
#include "save/json/json_node.h"

namespace Rungs::Brask::SaveGameSystem {

class Database;
class SGNode;
struct NodeState;
struct TreeState;

/// A value that is used as a key through its text form, so the integer 7 and the text "7" name one child.
template <class T>
concept ObjectKey = std::is_null_pointer_v<T> ||
    (std::is_constructible_v<FormatArg, T> && !std::is_convertible_v<T, std::string_view>);

/// What a `Database` and an `SGNode` have in common: named children, kept in one record that is read when
/// they are first touched. It is a shared handle that keeps its node and its database alive; an empty one
/// throws `NullReferenceError` when used. Any thread may use it: every operation takes the database's lock.
///
/// Keys are exact. An empty key is logged as an error and finds nothing.
class SGContainer {
public:
    class Enumerator;

    explicit operator bool() const { return state != nullptr; }
    /// The same database or node.
    bool operator==(const SGContainer& other) const { return state == other.state; }

    /// The child, which is made, `Undefined`, if there is none. A node that is asked becomes an `Object`.
    SGNode operator[](std::string_view key) const;
    template <ObjectKey Key>
    SGNode operator[](const Key& key) const;
    SGNode AddChild(std::string_view key) const;
    /// Under the next free key of "0", "1", ...; none is handed out twice.
    SGNode AddChild() const;

    int ChildCount() const;
    /// An empty key is not logged.
    bool HasChild(std::string_view key) const;
    /// In order of insertion. Throws `IndexError`.
    SGNode GetChildAt(int index) const;

    /// Find a child, or the end of a path of keys, without making anything. `child` is empty on failure.
    bool TryGetChild(std::string_view key, SGNode& child) const;
    bool TryGetChild(const ObjectKey auto& key, SGNode& child) const {
        return TryGetChild(FormatValue(key), child);
    }
    bool TryGetChild(SGNode& child, const std::vector<std::string>& keys) const;
    bool TryGetChild(SGNode& child, const std::vector<FormatArg>& keys) const;
    template <std::convertible_to<FormatArg>... Keys>
    bool TryGetChild(SGNode& child, const Keys&... keys) const {
        return TryGetChild(child, std::vector<std::string>{FormatValue(keys)...});
    }

    /// Deleted nodes stay usable by whoever holds them, but nothing done to them is stored.
    void DeleteChild(std::string_view key) const;
    void DeleteChildAt(int index) const;
    void DeleteAllChild() const;
    /// Asks about every child before it deletes any, and gives the number deleted.
    int DeleteAllChild(const std::function<bool(const SGNode&)>& match) const;

    /// In order of insertion. A walk holds the lock until it ends, and throws `InvalidOperationError` when
    /// children were added or deleted since its last step.
    Enumerator GetEnumerator() const;
    Enumerator begin() const;
    std::default_sentinel_t end() const { return {}; }
    SGContainer GetEnumerableExactOrder() const { return *this; }

    /// The last automatic key used. Setting it marks nothing as changed.
    std::int64_t ChildKeySeq() const;
    void SetChildKeySeq(std::int64_t value) const;

    /// There are no transactions: these do nothing. Hold `Lock` to have several changes taken together.
    void BeginTransaction() const {}
    void Commit() const {}
    /// The database's re-entrant lock. Release it before the last handle goes.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const;

    // The record; docs/save-format.md has its form.

    bool IsInitialized() const;
    void SetIsInitialized(bool value) const;
    /// Reads the record, unless that has been done. Passes on what the storage or a bad value throws.
    void InitializeIfNot() const;
    /// No children, and the sequences at their start.
    void SetupDefault() const;
    /// Read the children's own records in parallel. `toIndex` must be a child's position, but is left out.
    void InitializeAllChild() const;
    void InitializeChildRange(int fromIndex, int toIndex) const;

    /// Take the children from a record instead of the storage. Once initialized, they only log an error.
    void FromJson(std::string_view text) const;
    void FromJsonNode(const SGJsonNode& record) const { FromJsonNodeInternal(record, true); }
    void FromJsonInternal(std::string_view text, bool markChanged) const;
    void FromJsonNodeInternal(const SGJsonNode& record, bool markChanged) const;
    /// A copy that shares nothing with the tree.
    SGJsonNode ToJsonNode() const;
    std::string ToJson() const;

protected:
    SGContainer() = default;
    SGContainer(std::shared_ptr<TreeState> tree, std::shared_ptr<NodeState> state)
        : tree(std::move(tree)), state(std::move(state)) {}

    TreeState& Tree() const;
    NodeState& State() const;
    /// Takes the lock and reads the record.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> LockLoaded() const;
    SGNode Handle(std::shared_ptr<NodeState> node) const;
    Database GetDatabase() const;
    std::shared_ptr<TreeState> UnownedTree() const { return {std::shared_ptr<void>(), tree.get()}; }

    /// Tells the storage that the record which lists the children has changed.
    void MarkChanged() const;
    /// The same for the record that holds this node's own entry.
    void MarkContainerChanged() const;

    std::shared_ptr<TreeState> tree;
    std::shared_ptr<NodeState> state;

private:
    bool IsDatabase() const;
    void BecomeObject() const;
    void DeleteInternal(const std::vector<std::shared_ptr<NodeState>>& children) const;
    SGJsonNode StoredRecord() const;
    void ReadRecord(const SGJsonNode& record) const;
    void Preload(std::unique_lock<std::recursive_mutex> lock, int fromIndex, int toIndex) const;
};

class SGContainer::Enumerator {
public:
    explicit Enumerator(SGContainer container);

    SGNode operator*() const;
    void operator++();
    bool operator==(std::default_sentinel_t) const { return !lock.owns_lock(); }

private:
    void UnlockAtEnd();

    SGContainer container;
    std::unique_lock<std::recursive_mutex> lock;
    std::uint32_t version;
    int position = 0;
};

}  // namespace Rungs::Brask::SaveGameSystem
