#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/core/error.h"
#include "base/core/ref.h"
#include "engine/stored/storable.h"

namespace Rungs {

/// An asset is missing or malformed. The message names the file and the place in it.
struct AssetError : FormatError {
    using FormatError::FormatError;
};

/// Something loaded from a file under assets/, owned by the engine for the rest of its run.
/// A kind of asset has a default constructor, `Open`, and `static constexpr std::array kExtensions`.
class Asset : public Referable {
public:
    /// The resource path: the file's place under assets/, without its extension. Empty if made by code.
    const std::string& Path() const { return path; }
    /// The last part of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

protected:
    /// Reads the file, or only remembers it when reading is costly and can wait. Throws `AssetError`.
    virtual void Open(const std::filesystem::path& file) = 0;

private:
    friend class AssetStore;
    std::string path;
};

/// A JSON file of stored fields. Its "$type" names the registered class; a file without one is read as the
/// class that is asked for.
class DataAsset : public Asset, public Storable {
public:
    static constexpr std::array kExtensions = {".json"};

private:
    void Open(const std::filesystem::path& file) final;
};

/// A file's content as it stands.
class TextAsset final : public Asset {
public:
    static constexpr std::array kExtensions = {".txt", ".json"};

    const std::string& Text() const { return text; }

private:
    void Open(const std::filesystem::path& file) override;

    std::string text;
};

}  // namespace Rungs
