#include "save/storage/record_store.h"

#include "base/files/safe_files.h"
#include "base/text/utf8.h"

namespace Rungs::Brask::SaveGameSystem::StorageServices {

Path DatabaseFolder(const Path& dataFolder, std::string_view layout, const std::string& databaseId) {
    if (!IsPlainName(databaseId)) {
        throw ArgumentError("The database id \"" + databaseId + "\" is not a plain name.");
    }
    return dataFolder / "SaveGame" / layout / ("db." + databaseId);
}

std::string RecordText(const SGJsonNode& record) {
    std::string text = record.ToString();
    // Text that is not UTF-8 would be taken for damage when it is read.
    if (!Utf8::IsValid(text)) text = Utf8::Encode(Utf8::Decode(text));
    return text;
}

}  // namespace Rungs::Brask::SaveGameSystem::StorageServices
