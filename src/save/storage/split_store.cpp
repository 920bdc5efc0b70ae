#include "save/storage/split_store.h"

#include <algorithm>

#include "base/core/log.h"
#include "base/text/utf8.h"
#include "engine/core/environment.h"
#include "save/json/json_kinds.h"
#include "save/save_game.h"
#include "save/security/pass_manager.h"
#include "save/tree/record.h"

namespace Rungs::Brask::SaveGameSystem::StorageServices {
namespace {

using namespace Security;

constexpr std::string_view kNodeFilePrefix = "n.";
constexpr std::string_view kNodeFileSuffix = ".dat";
/// More threads win little, for a flush also waits for the disk.
constexpr Spread kWriters{.mostThreads = 4, .leastEach = 64};

bool IsNodeFile(const std::string& name) {
    return name.starts_with(kNodeFilePrefix) && name.ends_with(kNodeFileSuffix);
}

/// False, with the exception logged, when `action` meets content that is bad. Other errors go to the caller.
template <class Action>
bool ContentIsGood(const Path& place, Action action) {
    try {
        action();
        return true;
    } catch (const FormatError&) {
        Log::CurrentException(place.string());
    } catch (const CryptoError&) {
        Log::CurrentException(place.string());
    }
    return false;
}

}  // namespace

void SplitStore::Open(const std::string& databaseId) {
    const std::optional<Path> dataFolder = SaveGame::DataFolderPath();
    if (!dataFolder) throw InvalidOperationError("No save database can be opened before start-up.");
    rootFolderPath = DatabaseFolder(*dataFolder, "FileSplit", databaseId);
    files = &CurrentPlatform().GetFiles();

    // Settings that cannot be read must fail the opening here, and not pass for a bad password below.
    SGAesEncrypt::GetIV();
    if (!ContentIsGood(rootFolderPath, [&] { CheckFolder(databaseId); })) StartOver();
    dbPassBytes = SGAesEncrypt::GetKeyBytes(
        SgPassManager::GetOrCreateDbPassInFile(rootFolderPath / dbPassFileName, databaseId));
    // What a crash left behind is in nobody's way, so a read-only folder still opens.
    FirstFailure().Try([this] { RemoveTemporaryFiles(*files, rootFolderPath); });
}

void SplitStore::CheckFolder(const std::string& databaseId) {
    // Asked only when something is missing, since an old save has thousands of files.
    const auto hasNodeFiles = [this] { return std::ranges::any_of(files->List(rootFolderPath), IsNodeFile); };
    const std::string databaseBytes = files->Read(PathOf(kDatabaseRecord)).value_or("");
    const auto password = SgPassManager::ReadDbPassInFile(rootFolderPath / dbPassFileName, databaseId);
    if (!password && databaseBytes.empty() && !hasNodeFiles()) return;
    if (!password || password->empty()) throw FormatError("The password of the save database is missing.");

    dbPassBytes = SGAesEncrypt::GetKeyBytes(*password);
    const SGJsonNode record = Decode(databaseBytes);
    // Without the sequence, new nodes would take the ids of the old ones, and their files.
    if (!record.HasKey(KeyDefine::nodeIdSequence) && hasNodeFiles()) {
        throw FormatError("The database record is missing, but its nodes are not.");
    }
}

void SplitStore::StartOver() {
    Log::Error("Get DB Pass Error -> Delete database and re-create");
    Log::Warning("The old save folder is kept as " + SetAside(*files, rootFolderPath).string());
}

Path SplitStore::GetFilePath_Node(std::int64_t nodeId) const {
    return rootFolderPath /
           std::string(kNodeFilePrefix).append(std::to_string(nodeId)).append(kNodeFileSuffix);
}

Path SplitStore::PathOf(std::int64_t id) const {
    return id == kDatabaseRecord ? rootFolderPath / dbFileName : GetFilePath_Node(id);
}

SGJsonNode SplitStore::Decode(std::string_view bytes) const {
    const std::string text = SGAesEncrypt::DecryptBytesToString(bytes, dbPassBytes);
    // The cipher has no checksum, but a flipped bit turns a whole block to noise, which is hardly ever UTF-8.
    if (!Utf8::IsValid(text)) throw FormatError("The record does not decipher to text.");
    SGJsonNode record = SGJson::ParseComplete(text);
    if (!text.empty() && !record.IsObject()) throw FormatError("The record is not a JSON object.");
    return record;
}

SGJsonNode SplitStore::Load(std::int64_t id) {
    const Path file = PathOf(id);
    const std::optional<std::string> bytes = files->Read(file);
    SGJsonNode record;
    if (!bytes || ContentIsGood(file, [&] { record = Decode(*bytes); })) return record;
    KeepDamagedCopy(file, *bytes);
    return SGJson::Parse("");
}

void SplitStore::KeepDamagedCopy(const Path& file, std::string_view bytes) const {
    constexpr std::size_t kDigestBytes = 4;
    const Path folder = rootFolderPath.parent_path() / "Damaged" / rootFolderPath.filename();
    // Named after its content, so that meeting the same damage at every start makes one copy.
    const Path copy =
        folder / (file.filename().string() + "." + ToHex(Sha256(bytes).substr(0, kDigestBytes)));
    if (files->Exists(copy)) return;
    CreateFolders(*files, folder);
    ReplaceFile(*files, copy, bytes);
}

void SplitStore::Store(std::span<RecordChange> changes, FirstFailure& failure) {
    std::vector<RecordChange*> writes;
    for (RecordChange& change : changes) {
        if (!change.record.IsMissing()) writes.push_back(&change);
    }
    Write(writes, failure);

    std::vector<RecordChange*> removals;
    for (RecordChange& change : changes) {
        if (change.record.IsMissing() && failure.Try([&] { files->Remove(PathOf(change.id)); }))
            removals.push_back(&change);
    }
    if (removals.empty() || !failure.Try([this] { files->SyncFolder(rootFolderPath); })) return;
    for (RecordChange* change : removals) change->stored = true;
}

void SplitStore::Write(std::span<RecordChange*> writes, FirstFailure& failure) {
    if (writes.empty()) return;
    std::vector<FileContent> unsynced;
    std::vector<RecordChange*> retries;
    {
        // Printing and enciphering cost as much as writing, so each worker does all three for its records.
        std::vector<FileContent> contents(writes.size());
        std::vector<std::exception_ptr> faults(writes.size());
        FileBatch batch(*files, writes.size());
        const auto prepare = [&](std::size_t slot) {
            try {
                const RecordChange& change = *writes[slot];
                contents[slot] = {PathOf(change.id),
                                  SGAesEncrypt::EncryptStringToBytes(RecordText(change.record), dbPassBytes)};
                batch.Write(slot, contents[slot].file, contents[slot].bytes);
            } catch (...) {
                faults[slot] = std::current_exception();
            }
        };
        workers.ParallelFor(0, writes.size(), prepare, kWriters);

        // A write that failed came first, and is the likelier cause of a sync that fails after it.
        const auto report = [&](const std::exception_ptr& fault) {
            failure.Try([&] { std::rethrow_exception(fault); });
        };
        for (const std::exception_ptr& fault : faults) {
            if (fault) report(fault);
        }
        const bool committed = failure.Try([&] { batch.Commit(); });
        for (std::size_t slot = 0; slot < writes.size(); ++slot) {
            if (faults[slot]) continue;
            if (!committed) {
                unsynced.push_back(std::move(contents[slot]));
                retries.push_back(writes[slot]);
            } else if (const std::exception_ptr fault = batch.Failure(slot)) {
                report(fault);
            } else {
                writes[slot]->stored = true;
            }
        }
    }
    // A failed sync does not say which file was at fault, and one must not hold up the others.
    if (const std::size_t half = unsynced.size() / 2; half > 0) {
        Replace(std::span(unsynced).first(half), std::span(retries).first(half), failure);
        Replace(std::span(unsynced).subspan(half), std::span(retries).subspan(half), failure);
    }
}

void SplitStore::Replace(std::span<const FileContent> contents, std::span<RecordChange*> changes,
                         FirstFailure& failure) {
    if (failure.Try([&] { ReplaceFiles(*files, contents); })) {
        for (RecordChange* change : changes) change->stored = true;
    } else if (const std::size_t half = contents.size() / 2; half > 0) {
        Replace(contents.first(half), changes.first(half), failure);
        Replace(contents.subspan(half), changes.subspan(half), failure);
    }
}

}  // namespace Rungs::Brask::SaveGameSystem::StorageServices
