#pragma once

#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"

namespace Rungs {

/// How the store finds and makes one class of asset.
struct AssetKind {
    /// Assets of one family share a file's one loaded copy.
    const std::type_info& family;
    std::span<const char* const> extensions;
    /// Null for an abstract class.
    std::unique_ptr<Asset> (*make)();
    bool (*accepts)(Asset&);
};

template <class T>
AssetKind KindOfAsset() {
    AssetKind kind{std::is_base_of_v<DataAsset, T> ? typeid(DataAsset) : typeid(T), T::kExtensions, nullptr,
                   IsA<T, Asset>};
    if constexpr (std::is_default_constructible_v<T>) {
        kind.make = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
    }
    return kind;
}

/// Assets by resource path, each read on first use and then kept. Main thread only.
/// A path that would leave the asset folder throws `ArgumentError`, a malformed file `AssetError`.
namespace Assets {

Asset* Load(std::string_view path, const AssetKind& kind, bool required);
std::vector<Asset*> LoadAll(std::string_view folder, const AssetKind& kind);
Asset& Keep(std::unique_ptr<Asset> asset);

/// Empty when there is no such file, or it holds something else.
template <class T>
Ref<T> Load(std::string_view path) {
    return static_cast<T*>(Load(path, KindOfAsset<T>(), false));
}

/// Throws `AssetError` where `Load` would give nothing.
template <class T>
Ref<T> Require(std::string_view path) {
    return static_cast<T*>(Load(path, KindOfAsset<T>(), true));
}

/// Every `T` at `folder` or anywhere under it, sorted by path. Data assets count only with their "$type".
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> found;
    for (Asset* asset : LoadAll(folder, KindOfAsset<T>())) found.push_back(static_cast<T*>(asset));
    return found;
}

/// An asset that has no file. It lives until `Destroy`, or as long as the engine.
template <class T, class... Args>
Ref<T> Create(Args&&... arguments) {
    return &static_cast<T&>(Keep(std::make_unique<T>(std::forward<Args>(arguments)...)));
}

/// Makes every reference false. An asset that came from a file is read again when it is next asked for.
void Destroy(const Ref<Asset>& asset);

}  // namespace Assets

/// A stored reference to an asset that is not read together with the file that names it.
template <class T>
struct LazyAsset {
    /// Throws `AssetError`.
    Ref<T> Get() const { return Assets::Require<T>(path); }

    std::string path;
};

}  // namespace Rungs
