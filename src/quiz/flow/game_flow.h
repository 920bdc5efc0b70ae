#pragma once

#include <string>

#include "base/core/callback.h"

namespace Rungs {

struct SceneDefine {
    static constexpr const char* MAIN_MENU = "Main Menu";
    static constexpr const char* GAME_PLAY = "Game Play";
};

/// The steps that the menu and the game both take.
namespace GameFlow {

/// Through the default loading screen.
void LoadScene(const std::string& sceneName);

/// Spends a life, even one that is not there, and starts today's challenge.
void StartDailyChallenge();

/// Asks for an interstitial, reports it under `position` if one is due, and calls `done` after it or at once.
void AfterInterstitial(const std::string& position, float intervalFactor, Callback<> done);

void Track(const std::string& eventName);
void Track(const std::string& eventName, const std::string& parameter, const std::string& value);

/// Adds to the statistic of money earned, which stops at the largest value it can hold.
void CountEarnedMoney(int amount);

}  // namespace GameFlow

}  // namespace Rungs
