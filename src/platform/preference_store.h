#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Rungs {

class FileSystem;

/// Small settings by key, kept in `Preferences/preferences.json` as one flat object of texts and numbers.
/// A change reaches the disk within a second, from another thread. Main thread only.
class PreferenceStore {
public:
    /// A file that cannot be read is set aside, with a warning, and the store starts empty.
    PreferenceStore(FileSystem& files, const std::filesystem::path& dataFolder);
    /// Flushes.
    ~PreferenceStore();

    /// A key that is absent, or holds another kind of value, gives `fallback`.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    /// Keys and texts are UTF-8.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    /// Throws `ArgumentError` for a value that is not finite.
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes what has changed and waits for the disk. A failure is logged, gives false, and is tried again
    /// later.
    bool Flush();

private:
    class State;

    std::unique_ptr<State> state;
};

}  // namespace Rungs
