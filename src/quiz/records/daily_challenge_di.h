#pragma once

#include "base/time/date_time.h"
#include "save/tree/node.h"

/// Which days' challenges were won, and each day's fifteen questions in each language, in the default save
/// database. Main thread only.
namespace Rungs::DailyChallengeDI {

inline constexpr std::string_view dailyChallengeDI_key = "dailyChallengeDI";
inline constexpr std::string_view dailyChallengeQuestion_key = "dailyChallengeQuestion";

Brask::SaveGameSystem::SGNode DailyChallengeDataNode();
Brask::SaveGameSystem::SGNode DailyChallengeQuestionDataNode();

/// A day's key, in the calendar and with the separator of the player's culture.
std::string DateText(DateTime day);

bool GetDailyChallengeComplete(std::string_view dateText);
/// Marks today.
void SetDailyChallengeComplete();

/// The bank position of today's question for the rung being played. The first call of a day picks all
/// fifteen; a stored position that no longer fits the bank is picked again.
int GetDailyChallengeQuestionID();

}  // namespace Rungs::DailyChallengeDI
