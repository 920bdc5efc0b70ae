#pragma once

#include <map>
#include <optional>
#include <typeindex>

#include "engine/assets/assets.h"
#include "engine/stored/stored.h"

namespace Rungs {

/// The bytes of an asset's file. Throws `AssetError`.
std::string ReadAssetFile(const std::filesystem::path& file);

/// Owns the engine's assets. Game code goes through the functions of assets.h.
class AssetStore {
public:
    explicit AssetStore(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {}

    /// Null when there is no such asset of this kind.
    Asset* Load(std::string_view path, const AssetKind& kind);
    std::vector<Asset*> LoadAll(std::string_view folder, const AssetKind& kind);
    Asset& Keep(std::unique_ptr<Asset> asset) { return *made.emplace_back(std::move(asset)); }
    void Destroy(Asset& asset);
    void Clear();

    /// The resource paths of the files with one of these extensions at or under `folder`, sorted.
    std::vector<std::string> List(std::string_view folder, std::span<const char* const> extensions) const;
    /// The parsed JSON file at a resource path, which is kept unless it becomes a data asset. Throws
    /// `AssetError`.
    const Stored& Document(std::string_view path);

private:
    std::optional<std::filesystem::path> Locate(std::string_view path,
                                                std::span<const char* const> extensions) const;
    /// An unopened asset of the class that the file calls for, or null when it holds another kind.
    std::unique_ptr<Asset> Make(std::string_view path, const AssetKind& kind);

    std::vector<std::filesystem::path> folders;
    std::map<std::type_index, std::map<std::string, std::unique_ptr<Asset>, std::less<>>> loaded;
    std::vector<std::unique_ptr<Asset>> made;
    std::map<std::string, Stored, std::less<>> documents;
};

}  // namespace Rungs
