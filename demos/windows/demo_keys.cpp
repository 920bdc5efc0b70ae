/*
 * Turns calls from the demonstrations into scene loads, toasts and log lines. A held load runs
 * together with a routine that later lets the scene in, and group events are logged, one of them
 * after a veto.
 */
#include "demos/windows/demo_keys.h"

#include "engine/essentials.h"
#include "presentation/loading/scene_transitioner.h"
#include "presentation/progress/progressor.h"
#include "presentation/toast/toast_setting.h"

namespace Rungs {

using Brask::SceneTransitionerSystem::SceneTransitioner;
using namespace Brask::ToastSystem;

namespace {

// Checks progress once a frame until it reaches 1. The transitioner is fetched anew at each use,
// not kept across a wait.
Routine ActivateLater() {
    while (SceneTransitioner::Default()->GetProgressor()->Progress() < 1) co_await NextFrame();
    // The wait starts only once loading has finished, so it adds to the loading time.
    co_await RealSeconds(3);
    SceneTransitioner::Default()->SetAllowSceneActivation();
}

}  // namespace

void LoadingKeys::Load(const std::string& scene) {
    SceneTransitioner::Default()->LoadSceneAsync(scene);
}

void LoadingKeys::LoadHeld(const std::string& scene) {
    // False holds the scene back, so the routine started next has to activate it.
    SceneTransitioner::Default()->LoadSceneAsync(scene, false);
    StartRoutine(ActivateLater());
}

void ToastKeys::ShowSingle() {
    ToastSingle::Show(NextText());
}

void ToastKeys::ShowMultiple() {
    ToastMultiple::Show(NextText());
}

void ToastKeys::ShowFlyUp() {
    ToastFlyUp::Show(NextText(), RectOf(*this));
}

void GroupLog::OnSelect(Member button) {
    // The match is exact and case-sensitive; any other member passes without a veto or a log line
    // here.
    if (button->Object().Name() != "Locked") return;
    button->SetIsCancelEventSelect(true);
    Log::Info("Vetoed: Locked");
}

void GroupLog::OnSelected(Member button) {
    Log::Info("Selected: " + button->Object().Name());
}

void GroupLog::OnSelectedAgain(Member button) {
    Log::Info("Selected again: " + button->Object().Name());
}

void GroupLog::OnUnSelected(Member button) {
    Log::Info("Unselected: " + button->Object().Name());
}

}  // namespace Rungs
