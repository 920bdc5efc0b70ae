#include "save/tree/record.h"

#include "base/core/log.h"
#include "base/tasks/thread_pool.h"
#include "engine/core/slot.h"
#include "save/json/json_kinds.h"
#include "save/tree/database.h"
#include "save/tree/tree_state.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

using namespace Core::SGConstant;

std::int64_t LongMember(const SGJsonNode& object, std::string_view key, std::int64_t fallback) {
    const SGJsonNode member = object.GetValueOrDefault(key, {});
    return member.IsMissing() ? fallback : member.AsLong();
}

SGJsonNode EntryOf(const SGNode& child) {
    const NodeType type = child.GetNodeType();
    const SGJsonObject entry{{KeyDefine::nodeType, static_cast<int>(type)}};
    if (child.HasNodeId()) entry.Set(KeyDefine::nodeId, ExactLong(child.NodeId()));
    if (type > NodeType::Object) NodeTypeHandler::ImportNodeIntoJChild(child, entry);
    return entry;
}

}  // namespace

bool SGContainer::IsInitialized() const {
    const auto lock = Lock();
    return state->isInitialized;
}

void SGContainer::SetIsInitialized(bool value) const {
    const auto lock = Lock();
    state->isInitialized = value;
}

SGJsonNode SGContainer::StoredRecord() const {
    return IsDatabase() ? tree->storage->LoadDatabaseDataJson(GetDatabase())
                        : tree->storage->LoadNodeDataJson(Handle(state));
}

void SGContainer::InitializeIfNot() const {
    const auto lock = Lock();
    if (state->isInitialized) return;
    FromJsonNodeInternal(IsDatabase() || state->HasNodeId() ? StoredRecord() : SGJsonNode(), false);
}

void SGContainer::SetupDefault() const {
    const auto lock = Lock();
    if (IsDatabase()) tree->nodeIdSeq = defaultNodeIdSeq;
    state->Children().Clear();
    state->Children().childKeySeq = defaultChildKeySeq;
}

void SGContainer::FromJson(std::string_view text) const {
    FromJsonNode(SGJson::Parse(text));
}

void SGContainer::FromJsonInternal(std::string_view text, bool markChanged) const {
    FromJsonNodeInternal(text.empty() ? SGJsonNode() : SGJson::Parse(text), markChanged);
}

void SGContainer::FromJsonNodeInternal(const SGJsonNode& record, bool markChanged) const {
    const auto lock = Lock();
    if (state->isInitialized) {
        Log::Error("Do thời gian có hạn nên tính năng này hiện tại chỉ ở mức dùng để init");
        return;
    }
    SetupDefault();
    if (!record.IsNullLike()) ReadRecord(record);
    state->isInitialized = true;

    if (!markChanged) return;
    if (!IsDatabase()) MarkContainerChanged();
    if (IsDatabase() || state->HasNodeId()) MarkChanged();
}

void SGContainer::ReadRecord(const SGJsonNode& record) const {
    if (IsDatabase()) tree->nodeIdSeq = LongMember(record, KeyDefine::nodeIdSequence, defaultNodeIdSeq);
    state->Children().childKeySeq = LongMember(record, KeyDefine::childKeySeq, defaultChildKeySeq);
    const SGJsonNode children = record.GetValueOrDefault(KeyDefine::listChild, SGJsonNull());
    // The elements of an array have no keys. The empty key, which no operation makes, is kept all the same:
    // another program may have written it, and it must survive the next rewrite of this record.
    if (!children.IsObject()) return;
    for (const auto& [key, entry] : children) {
        const SGNode child = Handle(AddChildState(state, IsDatabase(), key));
        child.state->type =
            static_cast<NodeType>(static_cast<int>(entry.GetValueOrDefault(KeyDefine::nodeType, {})));
        child.state->nodeId = LongMember(entry, KeyDefine::nodeId, defaultNodeId);
        if (const SGJsonNode value = entry.GetValueOrDefault(KeyDefine::value, {}); !value.IsMissing()) {
            NodeTypeHandler::ImportJChildValueIntoNode(value, child, child.state->type);
        }
    }
}

SGJsonNode SGContainer::ToJsonNode() const {
    const auto lock = Lock();
    if (!state->isInitialized) {
        if (IsDatabase()) {
            Log::Error("Chưa initialized, to json sẽ lấy từ disk");
        } else {
            Log::Warning("Chưa initialize, to json sẽ lấy từ disk");
            Log::Info("NodeId: " + std::to_string(state->nodeId));
            Log::Info("Key: " + state->key);
        }
        return StoredRecord();
    }

    const SGJsonObject record;
    const SGJsonObject entries;
    if (IsDatabase()) record.Set(KeyDefine::nodeIdSequence, ExactLong(tree->nodeIdSeq));
    record.Set(KeyDefine::childKeySeq, ExactLong(state->Children().childKeySeq));
    record.Set(KeyDefine::listChild, entries);
    for (const auto& [key, child] : state->Children().nodes) entries.Set(key, EntryOf(Handle(child)));
    return record;
}

std::string SGContainer::ToJson() const {
    const SGJsonNode record = ToJsonNode();
    return record.IsMissing() ? "" : record.ToString();
}

void SGContainer::InitializeAllChild() const {
    auto lock = LockLoaded();
    Preload(std::move(lock), 0, ChildCount());
}

void SGContainer::InitializeChildRange(int fromIndex, int toIndex) const {
    auto lock = LockLoaded();
    if (fromIndex >= 0 && toIndex < fromIndex) throw Error("FromIndex cannot larger toIndex");
    if (fromIndex < 0 || toIndex >= ChildCount()) throw IndexError("The range is not among the children.");
    Preload(std::move(lock), fromIndex, toIndex);
}

void SGContainer::Preload(std::unique_lock<std::recursive_mutex> lock, int fromIndex, int toIndex) const {
    struct Load {
        SGNode node;
        std::int64_t nodeId;
        SGJsonNode record;
    };
    std::vector<Load> loads;
    for (int index = fromIndex; index < toIndex; ++index) {
        const SGNode child = GetChildAt(index);
        if (child.HasNodeId() && !child.IsInitialized()) loads.push_back({child, child.NodeId()});
    }
    lock.unlock();

    // Only this thread builds, so the workers never wait for a lock that the caller may be holding.
    Slot<ThreadPool>().ParallelFor(0, loads.size(), [&](std::size_t index) {
        loads[index].record = tree->storage->LoadNodeDataJsonNoLock(loads[index].nodeId);
    });
    for (const Load& load : loads) load.node.FromJsonNodeInternal(load.record, false);
}

}  // namespace Rungs::Brask::SaveGameSystem
