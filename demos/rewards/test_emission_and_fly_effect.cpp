/*
 * Flies a reward from one of two buttons to `destFlyPoint`, logging each amount that arrives and
 * then the total. `Collect` is attached to its button in `OnCreate`, while `CollectItem` gets the
 * item's id from its caller. Each play makes a `Tally` of its own, so overlapping plays keep
 * separate sums.
 */
#include "demos/rewards/test_emission_and_fly_effect.h"

#include "engine/stored/fields.h"

namespace Rungs::Brask::UI::EmissionAndFlyEffectSystem::Demo {
namespace {

constexpr std::int64_t kReward = 3500;

/// The two callbacks of one play.
struct Tally {
    // Shared by both callbacks, so it outlives the local `Tally`. It must stay declared before
    // them, as they copy it while members are initialised in order.
    std::shared_ptr<std::int64_t> sum = std::make_shared<std::int64_t>(0);
    // Amounts of 2000 and 1500 would log each number, then "Total: 3500".
    Callback<std::int64_t> onCell = [sum = sum](std::int64_t value) {
        Log::Info(std::to_string(value));
        *sum += value;
    };
    Callback<> onFinished = [sum = sum] { Log::Info("Total: " + std::to_string(*sum)); };
};

}  // namespace

void TestEmissionAndFlyEffect::Fields(FieldList& fields) {
    fields("emissionAndFlyEffectUI", emissionAndFlyEffectUI);
    fields("gameItemEmissionAndFlyEffectUI", gameItemEmissionAndFlyEffectUI);
    fields("buttonCollect", buttonCollect);
    fields("buttonCollectGems", buttonCollectGems);
    fields("destFlyPoint", destFlyPoint);
}

void TestEmissionAndFlyEffect::OnCreate() {
    buttonCollect->onClick.AddListener({this, &TestEmissionAndFlyEffect::Collect});
}

void TestEmissionAndFlyEffect::Collect() {
    const Tally tally;
    emissionAndFlyEffectUI->Play(&buttonCollect->GetTransform(), destFlyPoint, kReward, tally.onCell,
                                 tally.onFinished);
}

void TestEmissionAndFlyEffect::CollectItem(const std::string& gameItemId) {
    const Tally tally;
    gameItemEmissionAndFlyEffectUI->Play(gameItemId, &buttonCollectGems->GetTransform(), destFlyPoint,
                                         kReward, tally.onCell, tally.onFinished);
}

}  // namespace Rungs::Brask::UI::EmissionAndFlyEffectSystem::Demo
