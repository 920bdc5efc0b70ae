#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "presentation/fly/emission_and_fly_effect_ui.h"

namespace Rungs::Brask::UI {

/// An effect whose cells show the icon of a game item.
class GameItemEmissionAndFlyEffectUI final : public EmissionAndFlyEffectUI {
public:
    /// These keep the icon of the last play.
    using EmissionAndFlyEffectUI::Play;

    /// An item that the table lacks has no icon.
    void Play(std::string_view gameItemId, const Ref<Camera>& emissionCamera, Vec3 emissionPoint,
              const Ref<Camera>& destCamera, Vec3 destPoint, std::int64_t totalCellValue, int maxCell,
              CellCallback onCellFinished = {}, Callback<> onFinished = {});
    void Play(std::string_view gameItemId, const Ref<Transform>& emissionPoint,
              const Ref<Transform>& destPoint, std::int64_t totalCellValue, int maxCell,
              CellCallback onCellFinished = {}, Callback<> onFinished = {});
    void Play(std::string_view gameItemId, const Ref<Transform>& emissionPoint,
              const Ref<Transform>& destPoint, std::int64_t totalCellValue, CellCallback onCellFinished = {},
              Callback<> onFinished = {});

private:
    Ref<SceneObject> CreateCell() override;

    Ref<Sprite> currentGameItemIcon;
};

}  // namespace Rungs::Brask::UI
