#pragma once

#include "engine/ui/controls/button.h"
#include "presentation/fly/game_item_emission_and_fly_effect_ui.h"

namespace Rungs::Brask::UI::EmissionAndFlyEffectSystem::Demo {

/// Flies a reward from a button, and logs what arrives.
class TestEmissionAndFlyEffect final : public Component {
public:
    /// The same reward, with the icon of a game item, from `buttonCollectGems`.
    void CollectItem(const std::string& gameItemId);

    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    void Collect();

    Ref<EmissionAndFlyEffectUI> emissionAndFlyEffectUI;
    Ref<GameItemEmissionAndFlyEffectUI> gameItemEmissionAndFlyEffectUI;
    Ref<Button> buttonCollect;
    Ref<Button> buttonCollectGems;
    Ref<Transform> destFlyPoint;
};

}  // namespace Rungs::Brask::UI::EmissionAndFlyEffectSystem::Demo
