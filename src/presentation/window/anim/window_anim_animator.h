#pragma once

#include <string>

#include "presentation/window/window_anim.h"

namespace Rungs {
class AnimationPlayer;
}

namespace Rungs::Brask::WindowSystem {

/// Poses the states of an animation player, frame by frame, at one whole state per duration; so turning round
/// half-way takes half as long. Deactivation finishes a closing, but not an opening.
class WindowAnimAnimator final : public WindowAnim {
public:
    /// Takes the player of its own object; a file that leaves it out gets the same.
    void Reset();

    void Open(Window&, float duration, bool ignoreTimeScale, const WindowParameters&,
              Callback<> onFinished) override;
    void OpenImmediate(Window&, const WindowParameters&) override;
    void Close(Window&, float duration, bool ignoreTimeScale, const WindowParameters&,
               Callback<> onFinished) override;
    void CloseImmediate(Window&, const WindowParameters&) override;

    void OnCreate() override;
    void OnDisable() override;
    void Fields(FieldList& fields) override;

private:
    /// A state, and the normalized time at which it shows the window fully open or fully closed.
    struct Goal {
        std::string state;
        float end;
    };

    Goal OpenGoal() const { return {stateNameOpen, 1}; }
    Goal CloseGoal() const { return mirrorOpenToClose ? Goal{stateNameOpen, 0} : Goal{stateNameClose, 1}; }
    void Abandon();
    void WakePlayer();
    void JumpTo(const Goal& goal);
    Routine PlayTo(Goal goal, float duration, bool ignoreTimeScale, Callback<> onFinished);
    void Pose(const std::string& state, float normalizedTime);
    void FinishClosing();

    Ref<AnimationPlayer> animator;
    std::string stateNameOpen = "Open";
    /// Closes by playing the opening backwards.
    bool mirrorOpenToClose = true;
    std::string stateNameClose = "Close";

    Callback<> currentActionOnFinishedExecuteClose;
    float lastNormalized = 0;
};

}  // namespace Rungs::Brask::WindowSystem
