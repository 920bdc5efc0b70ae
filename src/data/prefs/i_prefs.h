#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/core/type_name.h"
#include "engine/stored/fields.h"

/// The device's preference store, in the clear. A key that holds another kind of value reads as the default.
/// A record is anything with a stored form and no references; a damaged one throws `FormatError`.
/// Main thread only.
namespace Rungs::IPrefs {

namespace Detail {

/// `source` is what an error names.
template <class T>
T Read(const Stored& stored, std::string_view source) {
    T value{};
    LoadContext context{std::string(source)};
    context.Reporting([&] { StoredForm<T>::Load(stored, value, context); });
    return value;
}

void WriteFile(std::string_view filename, const std::string& typeName, Stored value);
std::optional<Stored> ReadFile(std::string_view filename, const std::string& typeName);

}  // namespace Detail

/// How a list is stored: {"data": [...]}.
template <class T>
struct JsonData {
    void Fields(FieldList& fields) { fields("data", data); }

    std::vector<T> data;
};

/// Writes the pending changes and waits for the disk. A failure is logged, and tried again later.
void Save();

void SetFloat(std::string_view key, float value);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int defaultValue = 0);
void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool defaultValue = false);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// As JSON text.
template <class T>
void Set(std::string_view key, T value) {
    SetString(key, StoredForm<T>::Save(value).ToJson());
}

template <class T>
void Set(std::string_view key, std::vector<T> list) {
    Set(key, JsonData<T>{std::move(list)});
}

/// `T()` for an absent or empty entry.
template <class T>
T Get(std::string_view key) {
    const std::string json = GetString(key);
    return json.empty() ? T() : Detail::Read<T>(Stored::Parse(json), key);
}

template <class T>
std::vector<T> GetList(std::string_view key) {
    return Get<JsonData<T>>(key).data;
}

/// Records as binary files directly in the player's data folder. A name that would leave the folder, or
/// reach into one of its subfolders, throws `ArgumentError`, and a failing disk `IoError`.
namespace FileData {

/// Ends with "/".
std::string DeviceDataPath();
/// The binary form has no options, so there is nothing to set and no need to call this.
inline void ConfigSettings() {}

/// Replaces the file in one step.
template <class T>
void SaveFile(T value, std::string_view filename) {
    Detail::WriteFile(filename, TypeName(typeid(T)), StoredForm<T>::Save(value));
}

/// `T()` when there is no such file. One that is damaged, or holds another type, throws `FormatError` and
/// stays as it is.
template <class T>
T LoadFile(std::string_view filename) {
    const std::optional<Stored> stored = Detail::ReadFile(filename, TypeName(typeid(T)));
    return stored ? Detail::Read<T>(*stored, filename) : T();
}

bool Exists(std::string_view fileName);
void DeleteFile(std::string_view filename);

/// Of the files directly in the folder; the preferences and the save databases lie deeper.
std::vector<std::string> GetNamesFile();
void ClearSaveFile();

}  // namespace FileData
}  // namespace Rungs::IPrefs
