#pragma once

#include "save/storage/file_storage_service.h"

// The five back ends differ in how they lay out their files, which docs/save-format.md describes.
namespace Rungs::Brask::SaveGameSystem {

namespace StorageServiceProvider {

/// The back end of every database that `SaveGame` opens: the one with a file for each record.
std::unique_ptr<StorageService> Generate();

}  // namespace StorageServiceProvider

namespace StorageServices {

/// A file for each record. A flush that fails logs it, and `HasChangesNeedWriteToStorage` stays true.
class StorageService_FileSplit final : public FileStorageService {
public:
    explicit StorageService_FileSplit(WriterTicks ticks = WriterTicks::Thread);

    SGJsonNode LoadNodeDataJsonNoLock(std::int64_t nodeId) override { return LoadRecord(nodeId); }
    bool HasRunningProcess() override { return IsUpdatingAllChangesToDisk(); }
    bool HasChangesNeedWriteToStorage() override { return HasChanges(); }
};

/// One file for the whole database. A flush that fails throws `IoError`; a pass that fails ends the writer,
/// which the main thread starts again.
class MergedStorageService : public FileStorageService {
public:
    SGJsonNode LoadNodeDataJson(const SGNode& node) override;

protected:
    using FileStorageService::FileStorageService;
};

/// An enciphered JSON map of the records.
class StorageService_FileMerge final : public MergedStorageService {
public:
    explicit StorageService_FileMerge(WriterTicks ticks = WriterTicks::Thread);

    bool HasRunningProcess() override { return IsUpdatingAllChangesToDisk(); }
};

/// A comma-separated list of enciphered records.
class StorageService_FileMerge2 final : public MergedStorageService {
public:
    explicit StorageService_FileMerge2(WriterTicks ticks = WriterTicks::Thread);
};

/// An enciphered comma-separated list of the records.
class StorageService_FileMerge3 final : public MergedStorageService {
public:
    explicit StorageService_FileMerge3(WriterTicks ticks = WriterTicks::Thread);
};

/// A JSON map of enciphered records.
class StorageService_FileMerge4 final : public MergedStorageService {
public:
    explicit StorageService_FileMerge4(WriterTicks ticks = WriterTicks::Thread);
};

}  // namespace StorageServices
}  // namespace Rungs::Brask::SaveGameSystem
