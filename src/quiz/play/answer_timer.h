#pragma once

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace Rungs {

class Image;
class TextLabel;

/// The countdown of the timed mode and its dial, in game time. A part of the quiz controller, which hosts it.
class AnswerTimer {
public:
    void Show(bool shown) const { timeModePanel->SetActive(shown); }
    /// Puts the whole time back on the dial.
    void Refill();
    /// Counts down from what is left, and calls `onTimeUp` at zero.
    void Start(Component& host, Callback<> onTimeUp);
    /// The ring goes on turning.
    void StopCount();
    /// Stops the ring as well.
    void Freeze();

    /// Adds its fields to those of the host.
    void Fields(FieldList& fields);

private:
    Routine CountDown(Callback<> onTimeUp);

    Ref<SceneObject> timeModePanel;
    Ref<TextLabel> textTime;
    Ref<Image> timeImage;
    Ref<Transform> timeImageRotate;
    int maxTimePerAnswer = 25;

    float timeCount = 0;
    RoutineHandle timeCountRoutine;
    Tween ring;
};

/// Turns a ring from the top once round, clockwise, while its picture fills or empties to `fill`.
Tween TurnRing(const Ref<Transform>& ring, const Ref<Image>& picture, float fill, float seconds);

}  // namespace Rungs
