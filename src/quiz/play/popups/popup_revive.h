#pragma once

#include "engine/tween/tween.h"
#include "quiz/popup/popup_base.h"

namespace Rungs {
class Button;
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace Rungs

namespace Rungs::UI {

/// Offers, for eleven seconds, to go on after a rewarded advert.
class PopupRevive final : public PopupBase {
public:
    /// Call it on the open popup. One of the two callbacks runs, once: `revive` for the reward, `finish` when
    /// the offer is declined, runs out, or its advert fails.
    void OnShow(Callback<> finish, Callback<> revive, bool isTimeUp);

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Outcome { Open, Revived, Finished };

    void OnWindowClosed(WindowEventData& data) override;
    void OnWatchVideo();
    /// The first outcome holds.
    void Decide(Outcome decided);
    void Pulse();
    Routine CountDown();
    void AllowDeclining();
    void FlipTimeTo(int seconds);

    Ref<Transform> rectRotate;
    Ref<Button> buttonWatchVideo, buttonClose;
    Ref<TextLabel> txtTime;
    Ref<Image> imgProcess;
    Ref<SceneObject> defaultRevive, timeUpRevive;

    Ref<CanvasGroup> canvasBtnClose;
    Callback<> callBackRevive, callBackFinish;
    Outcome outcome = Outcome::Open;
    Tween pulse, ring;
};

}  // namespace Rungs::UI
