/*
 * Splits a total over a number of cells, scatters them around a start point and flies them to a
 * destination. The simpler `Play` overloads resolve cameras, positions and defaults and end in the
 * first one, which starts `Fly` as a routine. `Fly` calls `Emit`, which creates the cells and
 * hands them to `TweenCell`, then waits until a counter shared with the tweens is back at zero
 * before it calls `onFinished`. Each play has its own counter, so overlapping plays do not wait
 * for one another; the arrival sound's rest time is shared by all plays of the effect.
 */
#include "presentation/fly/emission_and_fly_effect_ui.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number/big_int.h"
#include "engine/core/environment.h"
#include "engine/essentials.h"
#include "engine/tween/curve_form.h"
#include "engine/tween/tweens.h"
#include "engine/ui/screen_points.h"
#include "engine/ui/text_label.h"
#include "presentation/audio/audio_manager.h"
#include "rx/runner/nork_rx.h"

namespace Rungs::Brask::UI {

void EmissionAndFlyEffectUI::Play(const Ref<Camera>& emissionCamera, Vec3 emissionPoint,
                                  const Ref<Camera>& destCamera, Vec3 destPoint, std::int64_t totalCellValue,
                                  int maxCell, CellCallback onCellFinished, Callback<> onFinished) {
    // No more cells than units, so that each carries at least 1: a total of 3 with `maxCell` 15
    // gives 3 cells, a total of 100 gives 15.
    const std::int64_t cellCount = std::min<std::int64_t>(maxCell, totalCellValue);
    if (cellCount < 1) return onFinished();
    // Both points are converted now, so moving the source or the target later does not bend the
    // paths. The routine is run by `NorkRx` rather than by this component, whose object may become
    // inactive meanwhile.
    NorkRx::RunRoutine(
        Fly(this, {ConvertWorldPointToLocalPointInCellContainer(emissionCamera, emissionPoint),
                   ConvertWorldPointToLocalPointInCellContainer(destCamera, destPoint), totalCellValue,
                   static_cast<int>(cellCount), std::move(onCellFinished), std::move(onFinished)}));
}

void EmissionAndFlyEffectUI::Play(const Ref<Transform>& emissionPoint, const Ref<Transform>& destPoint,
                                  std::int64_t totalCellValue, int maxCell, CellCallback onCellFinished,
                                  Callback<> onFinished) {
    Play(GetCanvasCamera(*emissionPoint), emissionPoint->Position(), GetCanvasCamera(*destPoint),
         destPoint->Position(), totalCellValue, maxCell, std::move(onCellFinished), std::move(onFinished));
}

void EmissionAndFlyEffectUI::Play(const Ref<Transform>& emissionPoint, const Ref<Transform>& destPoint,
                                  std::int64_t totalCellValue, CellCallback onCellFinished,
                                  Callback<> onFinished) {
    Play(emissionPoint, destPoint, totalCellValue, defaultMaxCell, std::move(onCellFinished),
         std::move(onFinished));
}

void EmissionAndFlyEffectUI::Play(const Ref<Transform>& emissionPoint, const Ref<Transform>& destPoint,
                                  std::int64_t totalCellValue, const Ref<TextLabel>& label,
                                  std::int64_t fromValue, CellCallback onCellFinished,
                                  Callback<> onFinished) {
    // The label is tested at each call because it may be gone before the last cell lands. `BigInt`
    // keeps the sum of two 64-bit values from overflowing.
    const auto show = [label, fromValue](std::int64_t arrived) {
        if (label) label->SetText((BigInt(fromValue) + BigInt(arrived)).ToString());
    };
    const auto count = [show, onCellFinished, arrived = std::int64_t{0}](std::int64_t value) mutable {
        show(arrived += value);
        onCellFinished(value);
    };
    // The closing call writes the full total, so the label ends right even if some cells were
    // destroyed on the way: from 100 with a total of 10 it ends at 110.
    Play(emissionPoint, destPoint, totalCellValue, count, [show, totalCellValue, onFinished] {
        show(totalCellValue);
        onFinished();
    });
}

// Static, with parameters taken by value, because the coroutine outlives the call and possibly the
// effect; a reference to the caller's `Burst` would dangle after the first wait.
Routine EmissionAndFlyEffectUI::Fly(Ref<EmissionAndFlyEffectUI> effect, Burst burst) {
    const auto flying = std::make_shared<RefInt>();
    // If `Emit` throws halfway, the cells already launched are still waited for and `onFinished`
    // still runs. With the effect gone there are no cells, and it runs at once.
    if (effect) Guarded([&] { effect->Emit(burst, flying); });
    while (flying->value > 0) co_await NextFrame();
    burst.onFinished();
}

void EmissionAndFlyEffectUI::Emit(const Burst& burst, const std::shared_ptr<RefInt>& counter) {
    for (int i = 0; i < burst.cellCount; ++i) {
        const Ref<SceneObject> cell = CreateCell();
        Transform& transform = cell->GetTransform();
        // The parent comes first, since the position and scale set next are local to the
        // container.
        transform.SetParent(cellContainer, /*keepWorldPose=*/false);
        transform.SetLocalPosition(burst.from);
        transform.SetLocalScale(Vec3(1));
        cell->SetActive(true);
        // Integer division loses the remainder, so the last cell takes it: 17 over 5 cells gives
        // 3, 3, 3, 3 and 5.
        const std::int64_t remainder = i == burst.cellCount - 1 ? burst.total % burst.cellCount : 0;
        TweenCell(cell, burst.cellCount, i, burst.total / burst.cellCount + remainder, burst.to,
                  burst.onCellFinished, counter);
    }
    if (emissionSfx) AudioSystem::AudioManager::Play(emissionSfx);
}

Ref<SceneObject> EmissionAndFlyEffectUI::CreateCell() {
    return Instantiate(cellTemplate);
}

void EmissionAndFlyEffectUI::TweenCell(const Ref<SceneObject>& cell, int cellCount, int cellIndex,
                                       std::int64_t cellValue, Vec3 localDestination,
                                       CellCallback onCellFinished, std::shared_ptr<RefInt> counter) {
    const Ref<Transform> transform = &cell->GetTransform();
    const Vec3 scattered(Vec2(transform->LocalPosition()) + RandomEmissionOffset(), 0);
    // Runs from 0 for the first cell to 1 for the last. With 5 cells and the default spread of 0.2
    // s, cell 2 gets 0.5 and leaves 0.1 s after cell 0. A single cell gets 0, which avoids
    // dividing by zero.
    const float placeInLine =
        cellCount > 1 ? static_cast<float>(cellIndex) / static_cast<float>(cellCount - 1) : 0;
    // Counted before the tween exists, so neither a callback nor the loop in `Fly` can see the
    // counter without this cell.
    ++counter->value;
    Sequence()
        .Append(Tweens::LocalPosition(transform, scattered, emissionDuration).SetEase(emissionEase))
        .AppendInterval(delayFlyFromEmission + placeInLine * totalDelayFlyBetweenCell)
        .Append(Tweens::LocalPosition(transform, localDestination, flyDuration).SetEase(flyEase))
        .OnKill([counter] { --counter->value; })
        .OnComplete([=, effect = Ref(this)] {
            Destroy(cell);
            // Guarded so that a throwing callback cannot skip the decrement below, which would
            // leave `Fly` waiting forever.
            Guarded([&] { onCellFinished(cellValue); });
            --counter->value;
            // The effect may have been destroyed during the flight or by the callback, so it is
            // tested after the counter has been settled.
            if (effect) effect->SoundArrival();
        });
}

void EmissionAndFlyEffectUI::SoundArrival() {
    // A skipped arrival does not restart the rest time. With the default 0.075 s, arrivals at 0,
    // 0.05 and 0.08 s sound at 0 and 0.08.
    if (Time::Real() - lastTimePlayCellFlyFinishedSfx < cellFlyFinishedSfxRestTime) return;
    lastTimePlayCellFlyFinishedSfx = Time::Real();
    if (cellFlyFinishedSfx) AudioSystem::AudioManager::Play(cellFlyFinishedSfx);
}

Ref<Camera> EmissionAndFlyEffectUI::GetCanvasCamera(const Transform& point) {
    return RenderCameraOf(point);
}

Vec3 EmissionAndFlyEffectUI::ConvertWorldPointToLocalPointInCellContainer(const Ref<Camera>& camera,
                                                                          Vec3 worldPoint) const {
    // Going through screen space lets the point and the container belong to canvases with
    // different cameras. If the screen point has no counterpart in the container, its local origin
    // is used.
    const Vec2 onScreen = WorldToScreenPoint(camera, worldPoint);
    return Vec3(
        ScreenToLocalPoint(*cellContainer, onScreen, GetCanvasCamera(*cellContainer)).value_or(Vec2(0)), 0);
}

Vec2 EmissionAndFlyEffectUI::RandomEmissionOffset() const {
    // Even over the radius, not over the area, so cells lie denser near the inner edge: with 50 to
    // 200, about half land within 125.
    const float radius = Random().Range(minEmissionRadius, maxEmissionRadius);
    const float angle = Random().Range(0.0f, 2 * std::numbers::pi_v<float>);
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

void EmissionAndFlyEffectUI::Fields(FieldList& fields) {
    // Must precede the reads: a container named in the file then replaces the default, where a
    // later `Reset` would overwrite it.
    if (fields.IsLoading()) Reset();
    fields("cellContainer", cellContainer);
    fields("cellTemplate", cellTemplate);
    fields("defaultMaxCell", defaultMaxCell);
    fields("minEmissionRadius", minEmissionRadius);
    fields("maxEmissionRadius", maxEmissionRadius);
    fields("emissionDuration", emissionDuration);
    fields("emissionEase", emissionEase);
    fields("emissionSfx", emissionSfx);
    fields("delayFlyFromEmission", delayFlyFromEmission);
    fields("totalDelayFlyBetweenCell", totalDelayFlyBetweenCell);
    fields("flyDuration", flyDuration);
    fields("flyEase", flyEase);
    fields("cellFlyFinishedSfx", cellFlyFinishedSfx);
    fields("cellFlyFinishedSfxRestTime", cellFlyFinishedSfxRestTime);
}

}  // namespace Rungs::Brask::UI
