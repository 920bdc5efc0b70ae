/*
 * Runs a countdown as a routine on the host, and turns the dial's ring with a separate tween.
 * Either can end without the other, which is why StopCount and Freeze differ. Refill sets the time
 * that the next Start counts down from.
 */
#include "quiz/play/answer_timer.h"

#include "engine/essentials.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace Rungs {
namespace {

/// Longer than the time allowed, so the ring never quite closes.
constexpr float kRingSeconds = 30;

}  // namespace

void AnswerTimer::Fields(FieldList& fields) {
    fields("timeModePanel", timeModePanel);
    fields("textTime", textTime);
    fields("timeImage", timeImage);
    fields("timeImageRotate", timeImageRotate);
    fields("maxTimePerAnswer", maxTimePerAnswer);
}

void AnswerTimer::Refill() {
    timeCount = static_cast<float>(maxTimePerAnswer);
    timeImage->SetFillAmount(0);
    textTime->SetText(std::to_string(maxTimePerAnswer));
}

void AnswerTimer::Start(Component& host, Callback<> onTimeUp) {
    // Ends an earlier countdown and ring, so that two never run on the same dial.
    Freeze();
    timeImage->SetFillAmount(0);
    // With the default of 25 seconds, the ring is at 25/30 of its fill, about 0.83, when the time
    // is up.
    ring = TurnRing(timeImageRotate, timeImage, 1, kRingSeconds);
    timeCountRoutine = host.StartRoutine(CountDown(std::move(onTimeUp)));
}

Routine AnswerTimer::CountDown(Callback<> onTimeUp) {
    while (timeCount > 0) {
        co_await NextFrame();
        timeCount -= Time::GameDelta();
        // The cast drops the fraction: 24.98 shows as 24, and the last second shows as 0.
        textTime->SetText(std::to_string(static_cast<int>(timeCount)));
    }
    onTimeUp();
}

void AnswerTimer::StopCount() {
    if (timeCountRoutine) timeCountRoutine->Stop();
}

void AnswerTimer::Freeze() {
    StopCount();
    ring.Kill();
}

Tween TurnRing(const Ref<Transform>& ring, const Ref<Image>& picture, float fill, float seconds) {
    ring->SetLocalEulerAngles(Vec3(0));
    // Join runs the fill alongside the rotation, and both are linear, so they advance together.
    return Sequence()
        .Append(Tweens::Rotation(ring, {0, 0, -359}, seconds, Tweens::Turn::Beyond360).SetEase(Ease::Linear))
        .Join(Tweens::Fill(picture, fill, seconds).SetEase(Ease::Linear));
}

}  // namespace Rungs
