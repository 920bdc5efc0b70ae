#include "save/storage/back_ends.h"

#include "save/storage/merged_store.h"
#include "save/storage/split_store.h"

namespace Rungs::Brask::SaveGameSystem {

std::unique_ptr<StorageService> StorageServiceProvider::Generate() {
    return std::make_unique<StorageServices::StorageService_FileSplit>();
}

namespace StorageServices {
namespace {

using enum MergedLayout::Map;
using enum MergedLayout::Coding;

/// A lone change is written two ticks later; while changes keep coming, a pass runs every sixth tick.
constexpr WriterTiming kPatient{20, 20, 100};
/// A tick is longer than the quiet time, so every tick has a pass.
constexpr WriterTiming kEager{16, 15, 159};

std::unique_ptr<RecordStore> Merged(MergedLayout layout) {
    return std::make_unique<MergedStore>(layout);
}

}  // namespace

StorageService_FileSplit::StorageService_FileSplit(WriterTicks ticks)
    : FileStorageService(std::make_unique<SplitStore>(), kPatient, ticks) {}

StorageService_FileMerge::StorageService_FileMerge(WriterTicks ticks)
    : MergedStorageService(Merged({"FileMerge", Json, Enciphered, Plain}), kPatient, ticks) {}

StorageService_FileMerge2::StorageService_FileMerge2(WriterTicks ticks)
    : MergedStorageService(Merged({"FileMerge2", Commas, Plain, Enciphered}), kEager, ticks) {}

StorageService_FileMerge3::StorageService_FileMerge3(WriterTicks ticks)
    : MergedStorageService(Merged({"FileMerge3", Commas, Enciphered, Base64}), kEager, ticks) {}

StorageService_FileMerge4::StorageService_FileMerge4(WriterTicks ticks)
    : MergedStorageService(Merged({"FileMerge4", Json, Plain, Enciphered}), kEager, ticks) {}

SGJsonNode MergedStorageService::LoadNodeDataJson(const SGNode& node) {
    if (!node.HasNodeId()) throw ArgumentError("Không thể load datajson cho node không có nodeId");
    return FileStorageService::LoadNodeDataJson(node);
}

}  // namespace StorageServices
}  // namespace Rungs::Brask::SaveGameSystem
