#include "base/files/safe_files.h"
#include "data/prefs/i_prefs.h"
#include "engine/core/environment.h"
#include "engine/stored/stored_binary.h"

namespace Rungs::IPrefs {
namespace {

FileSystem& Files() {
    return CurrentPlatform().GetFiles();
}

/// The files lie directly in the folder: a name that reaches into a subfolder could overwrite the
/// preferences or a save database, so it is refused like one that leaves the folder.
Path PathOf(std::string_view filename) {
    if (!IsPlainName(filename)) {
        throw ArgumentError("\"" + std::string(filename) + "\" is not the name of a file in the data folder");
    }
    return PathInside(CurrentPlatform().DataFolder(), filename);
}

}  // namespace

// A file is one object, whose only member is named after the value's type.

void Detail::WriteFile(std::string_view filename, const std::string& typeName, Stored value) {
    const Path file = PathOf(filename);
    Stored document;
    document[typeName] = std::move(value);
    CreateFolders(Files(), CurrentPlatform().DataFolder());
    ReplaceFile(Files(), file, ToBinary(document));
}

std::optional<Stored> Detail::ReadFile(std::string_view filename, const std::string& typeName) {
    const std::optional<std::string> bytes = Files().Read(PathOf(filename));
    if (!bytes) return std::nullopt;
    const Stored document = ParseBinary(*bytes);
    if (const Stored* value = document.Find(typeName)) return *value;
    throw FormatError(std::string(filename) + " holds no " + typeName);
}

std::string FileData::DeviceDataPath() {
    return (CurrentPlatform().DataFolder() / "").string();
}

bool FileData::Exists(std::string_view fileName) {
    const std::optional<FileInfo> info = Files().Stat(PathOf(fileName));
    return info && !info->isFolder;
}

void FileData::DeleteFile(std::string_view filename) {
    if (Exists(filename)) Files().Remove(PathOf(filename));
}

std::vector<std::string> FileData::GetNamesFile() {
    std::vector<std::string> names = Files().List(CurrentPlatform().DataFolder());
    std::erase_if(names, [](const std::string& name) { return !Exists(name); });
    return names;
}

void FileData::ClearSaveFile() {
    for (const std::string& name : GetNamesFile()) DeleteFile(name);
}

}  // namespace Rungs::IPrefs
