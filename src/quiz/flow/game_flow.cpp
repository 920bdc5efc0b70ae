/*
 * Gathers the steps shared by menu and game: changing scenes, starting a challenge, showing
 * interstitials, reporting events and counting earnings. Progress is written straight to the
 * shared PrefSaver, and events go to Firebase through Track.
 */
#include "quiz/flow/game_flow.h"

#include <limits>

#include "data/prefs/pref_saver.h"
#include "presentation/loading/scene_transitioner.h"
#include "services/ads/ad_mgr.h"
#include "services/analytics/analytics_mgr.h"

namespace Rungs::GameFlow {

void LoadScene(const std::string& sceneName) {
    Brask::SceneTransitionerSystem::SceneTransitioner::Default()->LoadSceneAsync(sceneName);
}

void StartDailyChallenge() {
    const PrefSaver& prefs = PrefSaver::instance;
    prefs.SetDailyChallengeLife(prefs.DailyChallengeLife() - 1);
    // Set before the scene is loaded, so that the game scene finds the mode already stored; the
    // menu's play button clears it again.
    prefs.SetIsDailyChallenge(true);
    LoadScene(SceneDefine::GAME_PLAY);
    Track("levelPlayChallenge");
}

void AfterInterstitial(const std::string& position, float intervalFactor, Callback<> done) {
    // Asked before the view call, so the event reflects whether an advert was due at the moment of
    // the request.
    if (AdMgr::Instance().IsCanShowInter()) Track("inter_show", "pos", position);
    AdMgr::Instance().OnInterstitialView(std::move(done), intervalFactor);
}

void Track(const std::string& eventName) {
    AnalyticsMgr::Instance().OnTrackingEvent(AnalyticsMgr::AnalyticType::Firebase, eventName);
}

void Track(const std::string& eventName, const std::string& parameter, const std::string& value) {
    AnalyticsMgr::Instance().OnTrackingEvent(AnalyticsMgr::AnalyticType::Firebase, eventName,
                                             {parameter, value});
}

void CountEarnedMoney(int amount) {
    // Summed in 64 bits because an int could overflow: 2147483000 + 1000 gives 2147484000, which
    // is stored as 2147483647.
    const std::int64_t total = std::int64_t{PrefSaver::instance.GameEarnedMoney()} + amount;
    PrefSaver::instance.SetGameEarnedMoney(
        static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
}

}  // namespace Rungs::GameFlow
