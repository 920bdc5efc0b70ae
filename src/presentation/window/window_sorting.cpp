/*
 * Puts a window that is about to open above the others of its group by renumbering the sorting
 * orders of their canvases. The groups are remembered between openings, and the group in use is
 * pruned each time. The first number comes from the database asset, which derives it from the
 * position of the window's layer in its list. Without that asset the orders stay as they are.
 */
#include "presentation/window/window_sorting.h"

#include <algorithm>
#include <tuple>

#include "engine/essentials.h"
#include "engine/ui/canvas.h"
#include "presentation/window/window.h"

namespace Rungs::Brask::WindowSystem {
namespace {

/// The canvases of windows opened with sorting on, grouped by what makes their orders comparable.
class SortedCanvases {
public:
    std::vector<Ref<Canvas>>& Beside(const Canvas& canvas, RenderMode mode, int layerId) {
        // Overlay canvases are grouped without regard to their sorting layer name, so two that
        // differ only in that still share one numbering.
        const bool isOverlay = mode == RenderMode::ScreenSpaceOverlay;
        return groups[{mode, isOverlay ? std::string() : canvas.SortingLayerName(), layerId}];
    }

private:
    std::map<std::tuple<RenderMode, std::string, int>, std::vector<Ref<Canvas>>> groups;
};

// Works on a copy of the group, so inactive canvases are left out of this numbering without being
// forgotten. With a start of 25 and others at 25, 27 and 30, all active in the scene, those become
// 25, 26 and 27, and the top one gets 28.
void NumberWithOnTop(const Ref<Canvas>& top, std::vector<Ref<Canvas>> group, int start) {
    std::erase_if(group,
                  [&](const Ref<Canvas>& canvas) { return canvas == top || !canvas->Object().IsActive(); });
    // The present orders decide the sequence, and stability keeps canvases with equal orders as
    // they stood in the group.
    std::ranges::stable_sort(group, {}, [](const Ref<Canvas>& canvas) { return canvas->SortingOrder(); });
    int next = start;
    // A canvas that is not active in the scene gets the start order and uses up no number.
    for (const Ref<Canvas>& canvas : group)
        canvas->SetSortingOrder(canvas->Object().IsActiveInScene() ? next++ : start);
    top->SetSortingOrder(next);
}

}  // namespace

void Window::ApplyWindowSortingBeforeOpen() {
    if (!sortingConfig.UseWindowSorting()) return;
    // The flag records that the search was made, so a window without a canvas does not search
    // again at each opening.
    if (!std::exchange(isTryGetCanvas, true)) canvasOfThis = GetComponent<Canvas>();
    if (!canvasOfThis || !canvasOfThis->IsSorted()) return;

    const RenderMode mode = GetCanvasRenderMode(*canvasOfThis);
    const int layerId = sortingConfig.WindowSortingLayerId();
    std::vector<Ref<Canvas>>& group = Slot<SortedCanvases>().Beside(*canvasOfThis, mode, layerId);
    if (std::ranges::find(group, canvasOfThis) == group.end()) group.push_back(canvasOfThis);
    // Emptied references go, as do canvases whose mode has changed since they joined. The latter
    // join their new group when their window next opens with sorting.
    std::erase_if(group,
                  [&](const Ref<Canvas>& canvas) { return !canvas || GetCanvasRenderMode(*canvas) != mode; });

    if (const auto database = WindowSortingDatabase::Instance())
        NumberWithOnTop(canvasOfThis, group, database->GetStartOrderInLayer(layerId));
}

RenderMode Window::GetCanvasRenderMode(const Canvas& canvas) {
    const RenderMode mode = canvas.GetRenderMode();
    switch (mode) {
        case RenderMode::ScreenSpaceOverlay:
        case RenderMode::WorldSpace:
            return mode;
        case RenderMode::ScreenSpaceCamera:
            // Without a camera the canvas counts as an overlay, and is numbered among those.
            return canvas.WorldCamera() ? mode : RenderMode::ScreenSpaceOverlay;
    }
    Log::Error("Haven't programmed for this render mode yet: " + EnumName(mode));
    return RenderMode::ScreenSpaceOverlay;
}

Ref<WindowSortingDatabase> WindowSortingDatabase::Instance() {
    const auto instance = Assets::Load<WindowSortingDatabase>(kWindowSortingDatabaseFolderPath);
    if (!instance)
        Log::Error("Cannot found Window Sorting Database at path: " +
                   std::string(kWindowSortingDatabaseAssetPath));
    return instance;
}

int WindowSortingDatabase::GetLayerIndexById(int layerId) {
    if (dictIdToIndex.empty()) {
        // Filled at the first lookup. If two layers share an id, the lower index is kept.
        for (int index = 0; const WindowSortingLayerData& layer : listWindowSortingLayerData)
            dictIdToIndex.emplace(layer.id, index++);
    }
    if (const auto found = dictIdToIndex.find(layerId); found != dictIdToIndex.end()) return found->second;
    Log::Error("Không tìm thấy index với window sorting layer id: " + std::to_string(layerId));
    return -1;
}

int WindowSortingDatabase::GetStartOrderInLayer(int layerId) {
    const int index = GetLayerIndexById(layerId);
    if (index < 0) return 0;
    int start = index * activeWindowCapacityPerLayer;
    // The sum includes the layer's own gap. With the default values, index 0 starts at 0 + 5 = 5,
    // index 1 at 20 + 10 = 30 and index 2 at 40 + 15 = 55.
    for (int i = 0; i <= index; ++i) start += listWindowSortingLayerData.at(i).spacingStart;
    return start;
}

void WindowSortingDatabase::Fields(FieldList& fields) {
    fields("activeWindowCapacityPerLayer", activeWindowCapacityPerLayer);
    fields("listWindowSortingLayerData", listWindowSortingLayerData);
}

void WindowSortingLayerData::Fields(FieldList& fields) {
    fields("id", id);
    fields("name", name);
    fields("spacingStart", spacingStart);
}

void WindowSortingConfig::Fields(FieldList& fields) {
    fields("useWindowSorting", useWindowSorting);
    fields("windowSortingLayerId", windowSortingLayerId);
}

}  // namespace Rungs::Brask::WindowSystem
