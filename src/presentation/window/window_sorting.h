#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace Rungs {
class Canvas;
enum class RenderMode;
}  // namespace Rungs

namespace Rungs::Brask::WindowSystem {

class WindowSortingConfig {
public:
    bool UseWindowSorting() const { return useWindowSorting; }
    int WindowSortingLayerId() const { return windowSortingLayerId; }

    void Fields(FieldList& fields);

private:
    bool useWindowSorting = false;
    int windowSortingLayerId = 0;
};

struct WindowSortingLayerData {
    void Fields(FieldList& fields);

    int id = 0;
    std::string name = {};
    /// The gap left below the layer's first order.
    int spacingStart = 5;
};

/// Gives each layer of windows its band of canvas sorting orders.
class WindowSortingDatabase final : public DataAsset {
public:
    static constexpr std::string_view kWindowSortingDatabaseFolderPath =
        "Brask/WindowSystem/Window Sorting Database";
    static constexpr std::string_view kWindowSortingDatabaseAssetPath =
        "Brask/WindowSystem/Window Sorting Database.asset";

    /// Logs an error and is empty when the asset is missing.
    static Ref<WindowSortingDatabase> Instance();

    /// An unknown id is a logged error, and gives -1.
    int GetLayerIndexById(int layerId);
    /// An unknown id is a logged error, and gives 0.
    int GetStartOrderInLayer(int layerId);

    void Fields(FieldList& fields) override;

private:
    /// Only widens the bands: more active windows than this reach into the next layer's.
    int activeWindowCapacityPerLayer = 20;
    /// From bottom to top.
    std::vector<WindowSortingLayerData> listWindowSortingLayerData = {
        {0, "Base"}, {1, "Bar"}, {2, "Popup"}, {3, "Front All"}};
    std::map<int, int> dictIdToIndex;
};

}  // namespace Rungs::Brask::WindowSystem
