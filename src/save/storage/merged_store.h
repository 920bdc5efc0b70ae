#pragma once

#include <mutex>

#include "base/collections/ordered_map.h"
#include "save/security/aes_encrypt.h"
#include "save/storage/record_store.h"

namespace Rungs::Brask::SaveGameSystem::StorageServices {

/// How one merged file is put together.
struct MergedLayout {
    enum class Map { Json, Commas };
    /// `Enciphered` is the Base64 of the cipher bytes.
    enum class Coding { Plain, Base64, Enciphered };

    std::string_view folderName;
    Map map;
    Coding file;
    Coding record;
};

/// All records in one file, whose image is kept in memory and written whole. A file that cannot be read fails
/// the opening, and is left as it is.
class MergedStore final : public RecordStore {
public:
    using Image = OrderedMap<std::string, std::string>;

    explicit MergedStore(MergedLayout layout) : layout(layout) {}

    void Open(const std::string& databaseId) override;
    SGJsonNode Load(std::int64_t id) override;
    void Store(std::span<RecordChange> changes, FirstFailure& failure) override;
    void Commit() override;

    /// Key, comma, value, comma, key ... Throws `FormatError` or `DuplicateKeyError`.
    static Image ParseTextToDictionary(std::string_view text);
    static std::string ParseDictToString(const Image& image);

private:
    std::string Encode(std::string text, MergedLayout::Coding coding) const;
    std::string Decode(std::string text, MergedLayout::Coding coding) const;
    std::string ImageText() const;

    const MergedLayout layout;
    FileSystem* files = nullptr;
    Path filePath;
    Security::SGAesEncrypt::KeyBytes dbPassBytes;

    /// Guards the image against loads; the writing thread may read it without.
    std::mutex imageMutex;
    Image dictFileContent;
    /// Stays set until the file has really been written.
    bool imageIsDue = false;
};

}  // namespace Rungs::Brask::SaveGameSystem::StorageServices
