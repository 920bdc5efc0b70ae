/*
 * Keeps a database's records as encoded texts in one map in memory and writes the whole map to one
 * file. `Open` must come first: it sets the path and the key bytes and fills the map. `Store`
 * changes only the map, and `Commit` then replaces the file once for the whole pass. Two codings
 * are nested, the record's inside the file's, so a load has only the record's to undo.
 */
#include "save/storage/merged_store.h"

#include "base/files/safe_files.h"
#include "base/text/strings.h"
#include "base/text/utf8.h"
#include "engine/core/environment.h"
#include "save/json/json_kinds.h"
#include "save/security/pass_manager.h"
#include "save/tree/record.h"

namespace Rungs::Brask::SaveGameSystem::StorageServices {
namespace {

using namespace Security;
using Coding = MergedLayout::Coding;

// These names are part of the file format: record 0 is "db" and node 5 is "n.5".
std::string KeyOf(std::int64_t id) {
    return id == kDatabaseRecord ? "db" : "n." + std::to_string(id);
}

MergedStore::Image ParseJsonImage(std::string_view text) {
    const SGJsonNode map = SGJson::ParseComplete(text);
    if (!map.IsObject()) throw FormatError("The merged save file is not a JSON object.");
    MergedStore::Image image;
    for (const auto& [key, value] : map) image.Add(key, value.Value());
    return image;
}

}  // namespace

void MergedStore::Open(const std::string& databaseId) {
    const Path folder = DatabaseFolder(CurrentPlatform().DataFolder(), layout.folderName, databaseId);
    files = &CurrentPlatform().GetFiles();
    filePath = folder / dbFileName;

    std::optional<std::string> content = files->Read(filePath);
    // Must come before the call below, which would create a password where none is found and so
    // hide that the old one is gone.
    if (content && !SgPassManager::ReadDbPassInFile(folder / dbPassFileName, databaseId)) {
        throw FormatError("The password of " + filePath.string() + " is missing.");
    }
    dbPassBytes = SGAesEncrypt::GetKeyBytes(
        SgPassManager::GetOrCreateDbPassInFile(folder / dbPassFileName, databaseId));

    const std::string text = Decode(std::move(content).value_or(""), layout.file);
    if (!text.empty()) {
        dictFileContent =
            layout.map == MergedLayout::Map::Json ? ParseJsonImage(text) : ParseTextToDictionary(text);
    }
    // Without the sequence, new nodes would take the ids of the old ones.
    const SGJsonNode record = Load(kDatabaseRecord);
    // The database's own entry is no node: "db" alone gives 1 > 1, which is false, while a lone
    // "n.5" gives 1 > 0 and fails the opening.
    const bool hasNodes = dictFileContent.size() > (record.IsMissing() ? 0 : 1);
    if (hasNodes && (record.IsMissing() || !record.HasKey(KeyDefine::nodeIdSequence))) {
        throw FormatError(filePath.string() + " has nodes but no database record.");
    }
    FirstFailure().Try([&] { RemoveTemporaryFiles(*files, folder); });
}

SGJsonNode MergedStore::Load(std::int64_t id) {
    // Held through the decoding, because `value` points into the map and a store may replace the
    // entry meanwhile.
    const std::lock_guard lock(imageMutex);
    const std::string* value = dictFileContent.Find(KeyOf(id));
    return value ? SGJson::ParseComplete(Decode(*value, layout.record)) : SGJsonNode();
}

void MergedStore::Store(std::span<RecordChange> changes, FirstFailure& failure) {
    for (RecordChange& change : changes) {
        change.stored = failure.Try([&] {
            const bool removes = change.record.IsMissing();
            // Encoded before the lock is taken, so that loads need not wait for it. A record that
            // fails here leaves its old entry in place, and the loop goes on to the next.
            std::string value = removes ? "" : Encode(RecordText(change.record), layout.record);
            const std::lock_guard lock(imageMutex);
            if (removes) {
                dictFileContent.Remove(KeyOf(change.id));
            } else {
                dictFileContent.Set(KeyOf(change.id), std::move(value));
            }
            imageIsDue = true;
        });
    }
}

void MergedStore::Commit() {
    if (!imageIsDue) return;
    ReplaceFile(*files, filePath, Encode(ImageText(), layout.file));
    // Not reached when the replacing throws, so the next commit writes again even if nothing was
    // stored in between.
    imageIsDue = false;
}

std::string MergedStore::ImageText() const {
    if (layout.map == MergedLayout::Map::Commas) return ParseDictToString(dictFileContent);
    const SGJsonObject map;
    for (const auto& [key, value] : dictFileContent) map.Set(key, value);
    return map.ToString();
}

// Nothing is escaped, so no value may hold a comma. "db,x,n.5,y" splits into 4 parts and gives 2
// entries; 3 parts would throw.
MergedStore::Image MergedStore::ParseTextToDictionary(std::string_view text) {
    std::vector<std::string> parts = Split(text, ',');
    if (parts.size() % 2 != 0) throw FormatError("Số lượng phần tử không chẵn -> check lại");
    Image image;
    for (std::size_t index = 0; index < parts.size(); index += 2)
        image.Add(parts[index], std::move(parts[index + 1]));
    return image;
}

std::string MergedStore::ParseDictToString(const Image& image) {
    std::string text;
    for (const auto& [key, value] : image)
        text.append(text.empty() ? "" : ",").append(key).append(",").append(value);
    return text;
}

std::string MergedStore::Encode(std::string text, Coding coding) const {
    if (coding == Coding::Plain) return text;
    return coding == Coding::Base64 ? ToBase64(text) : SGAesEncrypt::EncryptString(text, dbPassBytes);
}

std::string MergedStore::Decode(std::string text, Coding coding) const {
    if (coding == Coding::Base64) text = FromBase64(text);
    if (coding == Coding::Enciphered) text = SGAesEncrypt::DecryptString(text, dbPassBytes);
    // Deciphering with the wrong key yields noise that is hardly ever UTF-8, so it is caught here
    // and not taken for a record.
    if (!Utf8::IsValid(text)) throw FormatError(filePath.string() + " does not decipher to text.");
    return text;
}

}  // namespace Rungs::Brask::SaveGameSystem::StorageServices
