/*
 * Runs the launch sequence on the first frame: screen, game resources and sleep setting come
 * first, then a stored marker decides between the menu and a first game. The two routines poll for
 * an app-open advert, one frame at a time, before handing over to the next step.
 */
#include "quiz/flow/boot_game.h"

#include "data/prefs/pref_saver.h"
#include "engine/core/environment.h"
#include "engine/device/screen.h"
#include "engine/essentials.h"
#include "platform/device/device_services.h"
#include "platform/preference_store.h"
#include "presentation/loading/scene_transitioner.h"
#include "quiz/content/game_resource.h"
#include "quiz/flow/game_flow.h"
#include "services/ads/ad_mgr.h"

namespace Rungs {
namespace {

constexpr int kWidestScreen = 1080;
constexpr int kFramesPerSecond = 60;
constexpr float kAdvertWaitSeconds = 4.5f;
constexpr std::string_view kFirstOpenKey = "FirstOpen";

}  // namespace

void BootGame::Fields(FieldList& fields) {
    fields("sceneTransitioner", sceneTransitioner);
}

void BootGame::OnFirstFrame() {
    SetResolution();
    Screen::SetTargetFrameRate(kFramesPerSecond);
    GameResource::OnInit();
    ApplyScreenSleepSetting();

    // The default of -1 stands for a key that was never written; the 1 stored below makes later
    // launches take this branch.
    if (Preferences().GetInt(kFirstOpenKey, -1) != -1) {
        sceneTransitioner->LoadSceneAsyncStart(SceneDefine::MAIN_MENU, kAdvertWaitSeconds);
        return;
    }
    Preferences().SetInt(kFirstOpenKey, 1);
    // The language is taken from the region on the first launch only, so later launches do not
    // overwrite the player's choice.
    SetLanguage();
    sceneTransitioner->LoadSceneAsync(SceneDefine::GAME_PLAY);
}

void BootGame::SetResolution() {
    if (Screen::Width() <= kWidestScreen) return;
    // Multiplying before dividing keeps the aspect ratio in integer arithmetic: 1440 by 2960
    // becomes 1080 by 2960 * 1080 / 1440 = 2220.
    Screen::SetResolution(kWidestScreen, Screen::Height() * kWidestScreen / Screen::Width());
}

void BootGame::SetLanguage() {
    PrefSaver::instance.SetCurrentLanguage(
        ParseEnum<LanguageEnum>(CurrentPlatform().GetDevice().RegionCode()).value_or(LanguageEnum::EN));
}

Routine BootGame::OnChangeScene(float seconds) {
    return OnChangeScenePlay(seconds,
                             {this, [this] { sceneTransitioner->LoadSceneAsync(SceneDefine::MAIN_MENU); }});
}

Routine BootGame::OnChangeScenePlay(float seconds, Callback<> callback) {
    const double deadline = Time::Game() + seconds;
    while (Time::Game() < deadline && !AdMgr::Instance().IsAppOpenAdsReady()) co_await NextFrame();
    // Reached both when an advert is ready and when the wait runs out, so the callback is handed
    // over in either case.
    AdMgr::Instance().OnShowOpenAds(callback);
}

void ApplyScreenSleepSetting() {
    Screen::SetNeverSleeps(PrefSaver::instance.SettingScreeSleep());
}

}  // namespace Rungs
