#pragma once

#include "base/files/safe_files.h"
#include "base/tasks/thread_pool.h"
#include "save/security/aes_encrypt.h"
#include "save/storage/record_store.h"

namespace Rungs::Brask::SaveGameSystem::StorageServices {

/// One enciphered file for each record. Damage never costs what could still be read: a folder whose password
/// or database record is bad is moved aside whole, and a bad node file is copied before it can be replaced.
class SplitStore final : public RecordStore {
public:
    void Open(const std::string& databaseId) override;
    SGJsonNode Load(std::int64_t id) override;
    void Store(std::span<RecordChange> changes, FirstFailure& failure) override;

private:
    Path GetFilePath_Node(std::int64_t nodeId) const;
    Path PathOf(std::int64_t id) const;

    /// Throws `FormatError` or `CryptoError` when the folder's content is bad.
    void CheckFolder(const std::string& databaseId);
    void StartOver();
    /// The same two errors.
    SGJsonNode Decode(std::string_view bytes) const;
    void KeepDamagedCopy(const Path& file, std::string_view bytes) const;
    void Write(std::span<RecordChange*> writes, FirstFailure& failure);
    void Replace(std::span<const FileContent> contents, std::span<RecordChange*> changes,
                 FirstFailure& failure);

    FileSystem* files = nullptr;
    Path rootFolderPath;
    Security::SGAesEncrypt::KeyBytes dbPassBytes;
    ThreadPool workers;
};

}  // namespace Rungs::Brask::SaveGameSystem::StorageServices
