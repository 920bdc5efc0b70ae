#pragma once

#include <string_view>

#include "base/time/date_time.h"

/// How often and when the game was opened, in the default save database. Times are local, in whole seconds,
/// and the minimum date-time before the first opening. Main thread only.
namespace Rungs::DataSystem::OpenGame::OpenGameDI {

inline constexpr std::string_view openGame_key = "openGame";
inline constexpr std::string_view numberOfTimeOpenGame_key = "numberOfTimeOpenGame";
inline constexpr std::string_view numberOfDayOpenGame_key = "numberOfDayOpenGame";
inline constexpr std::string_view lastTimeOpenGame_key = "lastTimeOpenGame";
inline constexpr std::string_view firstTimeOpenGame_key = "firstTimeOpenGame";

/// Counts one opening; meant for once per start.
void IncreaseNumberOfTimeOpenGame();

int NumberOfTimeOpenGame();
/// Days on which there was an opening.
int NumberOfDayOpenGame();
DateTime LastTimeOpenGame();
DateTime FirstTimeOpenGame();

bool IsIn24hFromFirstTimeOpenGame();
/// Calendar days since the first opening, whatever the hours: 0 on that day.
int GetRetention();

}  // namespace Rungs::DataSystem::OpenGame::OpenGameDI
