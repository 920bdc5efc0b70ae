#include "engine/assets/asset_store.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "base/files/safe_files.h"
#include "engine/assets/template.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/stored/fields.h"
#include "engine/stored/type_registry.h"

namespace Rungs {
namespace {

namespace fs = std::filesystem;

AssetStore& Store() {
    return Engine::Current().GetAssets();
}

void RefuseEscape(std::string_view path) {
    if (!path.empty() && !StaysInside(path)) {
        throw ArgumentError("The resource path \"" + std::string(path) + "\" leaves the asset folder");
    }
}

}  // namespace

std::string ReadAssetFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw AssetError(file.string() + ": cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void DataAsset::Open(const fs::path&) {
    const Stored& document = Store().Document(Path());
    LoadContext context(Path() + ".json");
    context.Reporting([&] { FieldList::Load(document, *this, context, kTypeMember); });
}

void TextAsset::Open(const fs::path& file) {
    text = ReadAssetFile(file);
}

std::optional<fs::path> AssetStore::Locate(std::string_view path,
                                           std::span<const char* const> extensions) const {
    RefuseEscape(path);
    for (const fs::path& folder : folders) {
        for (const char* extension : extensions) {
            fs::path file = folder / (std::string(path) + extension);
            if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> AssetStore::List(std::string_view folder,
                                          std::span<const char* const> extensions) const {
    std::set<std::string> paths;
    if (Locate(folder, extensions)) paths.emplace(folder);
    for (const fs::path& root : folders) {
        std::error_code missing;
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder, missing)) {
            if (std::ranges::find(extensions, file.extension().string()) == extensions.end()) continue;
            paths.insert(file.lexically_relative(root).replace_extension().string());
        }
    }
    return {paths.begin(), paths.end()};
}

const Stored& AssetStore::Document(std::string_view path) {
    if (const auto known = documents.find(path); known != documents.end()) return known->second;
    const std::optional<fs::path> file = Locate(path, DataAsset::kExtensions);
    const std::string source = std::string(path) + ".json";
    if (!file) throw AssetError(source + ": no such file");
    const std::string text = ReadAssetFile(*file);
    Stored document;
    LoadContext(source).Reporting([&] { document = Stored::Parse(text); });
    return documents.emplace(path, std::move(document)).first->second;
}

std::unique_ptr<Asset> AssetStore::Make(std::string_view path, const AssetKind& kind) {
    const bool isJson = kind.family == typeid(DataAsset) || kind.family == typeid(Template);
    const Stored* type = isJson ? Document(path).Find(kTypeMember) : nullptr;
    if (!type) return kind.make ? kind.make() : nullptr;

    const std::string* name = type->If<std::string>();
    std::unique_ptr<Storable> value = name ? Engine::Current().Types().Make(*name) : nullptr;
    if (!dynamic_cast<DataAsset*>(value.get())) {
        throw AssetError(std::string(path) + ".json: unknown type of data asset " + type->ToJson());
    }
    std::unique_ptr<Asset> asset(static_cast<DataAsset*>(value.release()));
    return kind.accepts(*asset) ? std::move(asset) : nullptr;
}

Asset* AssetStore::Load(std::string_view path, const AssetKind& kind) {
    auto& family = loaded[kind.family];
    if (const auto known = family.find(path); known != family.end()) {
        return kind.accepts(*known->second) ? known->second.get() : nullptr;
    }
    const std::optional<fs::path> file = Locate(path, kind.extensions);
    std::unique_ptr<Asset> fresh = file ? Make(path, kind) : nullptr;
    if (!fresh) return nullptr;

    // It is listed before it is read, so that assets may refer to each other in a circle.
    fresh->path = path;
    Asset& asset = *family.emplace(path, std::move(fresh)).first->second;
    try {
        asset.Open(*file);
    } catch (...) {
        Destroy(asset);
        throw;
    }
    // Templates are included again and again, but a data asset is read once, and its text is larger than it
    // is.
    if (kind.family == typeid(DataAsset)) documents.erase(asset.path);
    return &asset;
}

std::vector<Asset*> AssetStore::LoadAll(std::string_view folder, const AssetKind& kind) {
    std::vector<Asset*> found;
    for (const std::string& path : List(folder, kind.extensions)) {
        if (kind.family == typeid(DataAsset)) {
            // A class that this program does not have cannot be the one that it is looking for.
            const Stored* type = Document(path).Find(kTypeMember);
            const std::string* name = type ? type->If<std::string>() : nullptr;
            if (!name || !Engine::Current().Types().Make(*name)) continue;
        }
        if (Asset* asset = Load(path, kind)) found.push_back(asset);
    }
    return found;
}

void AssetStore::Destroy(Asset& asset) {
    asset.EndLife();
    const auto bury = [&](std::unique_ptr<Asset>& owner) {
        if (owner.get() == &asset) Engine::Current().GetWorld().Bury(std::move(owner));
    };
    for (auto& [type, family] : loaded) {
        for (auto& [path, owner] : family) bury(owner);
        std::erase_if(family, [](const auto& entry) { return !entry.second; });
    }
    std::ranges::for_each(made, bury);
    std::erase(made, nullptr);
}

void AssetStore::Clear() {
    const auto leaving = std::pair(std::exchange(loaded, {}), std::exchange(made, {}));
}

Asset* Assets::Load(std::string_view path, const AssetKind& kind, bool required) {
    Asset* asset = Store().Load(path, kind);
    if (!asset && required) throw AssetError("no asset of the right kind at \"" + std::string(path) + "\"");
    return asset;
}

std::vector<Asset*> Assets::LoadAll(std::string_view folder, const AssetKind& kind) {
    return Store().LoadAll(folder, kind);
}

Asset& Assets::Keep(std::unique_ptr<Asset> asset) {
    return Store().Keep(std::move(asset));
}

void Assets::Destroy(const Ref<Asset>& asset) {
    if (asset) Store().Destroy(*asset);
}

}  // namespace Rungs
