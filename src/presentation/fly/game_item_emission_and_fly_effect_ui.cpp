/*
 * Gives the cells of the fly effect the icon of a game item. The overloads that take an item id
 * look the icon up, store it in `currentGameItemIcon` and pass the rest to the inherited `Play`.
 * The base class then calls the overridden `CreateCell` for each cell, which puts the stored icon
 * on the new copy.
 */
#include "presentation/fly/game_item_emission_and_fly_effect_ui.h"

#include "data/item/game_item_table.h"
#include "engine/ui/image.h"

namespace Rungs::Brask::UI {

void GameItemEmissionAndFlyEffectUI::Play(std::string_view gameItemId, const Ref<Camera>& emissionCamera,
                                          Vec3 emissionPoint, const Ref<Camera>& destCamera, Vec3 destPoint,
                                          std::int64_t totalCellValue, int maxCell,
                                          CellCallback onCellFinished, Callback<> onFinished) {
    // Set before the base `Play`, since `CreateCell` reads it while the burst is emitted. Cells
    // already flying keep their sprite, as it is assigned once at creation.
    currentGameItemIcon = GameItemSystem::GameItemTable::GetIcon(gameItemId);
    Play(emissionCamera, emissionPoint, destCamera, destPoint, totalCellValue, maxCell,
         std::move(onCellFinished), std::move(onFinished));
}

void GameItemEmissionAndFlyEffectUI::Play(std::string_view gameItemId, const Ref<Transform>& emissionPoint,
                                          const Ref<Transform>& destPoint, std::int64_t totalCellValue,
                                          int maxCell, CellCallback onCellFinished, Callback<> onFinished) {
    currentGameItemIcon = GameItemSystem::GameItemTable::GetIcon(gameItemId);
    Play(emissionPoint, destPoint, totalCellValue, maxCell, std::move(onCellFinished), std::move(onFinished));
}

void GameItemEmissionAndFlyEffectUI::Play(std::string_view gameItemId, const Ref<Transform>& emissionPoint,
                                          const Ref<Transform>& destPoint, std::int64_t totalCellValue,
                                          CellCallback onCellFinished, Callback<> onFinished) {
    Play(gameItemId, emissionPoint, destPoint, totalCellValue, defaultMaxCell, std::move(onCellFinished),
         std::move(onFinished));
}

Ref<SceneObject> GameItemEmissionAndFlyEffectUI::CreateCell() {
    const Ref<SceneObject> cell = EmissionAndFlyEffectUI::CreateCell();
    // Inactive objects are searched too, because `Emit` activates the cell only after this
    // returns. The template must have an `Image` on itself or below, as the result is used without
    // a test.
    cell->GetComponentInChildren<Image>(/*includeInactive=*/true)->SetSprite(currentGameItemIcon);
    return cell;
}

}  // namespace Rungs::Brask::UI
