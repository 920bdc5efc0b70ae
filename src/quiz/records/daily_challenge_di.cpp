/*
 * Reads and writes two branches of the default save: won days by date, and question picks by
 * language, date and rung. `GetDailyChallengeQuestionID` checks all of today's picks against the
 * current bank, replaces those that do not fit and returns the one for the current question.
 */
#include "quiz/records/daily_challenge_di.h"

#include "data/prefs/pref_saver.h"
#include "engine/core/environment.h"
#include "quiz/content/game_resource.h"
#include "save/save_game.h"

namespace Rungs::DailyChallengeDI {

using namespace Brask::SaveGameSystem;

namespace {

// Rungs count from 0 and levels from 1, so rung 4 needs a question of the level that
// `NearestLevel` gives for 5. The range is tested before the bank is indexed, because a stored
// pick may lie outside it.
bool FitsRung(const SGNode& pick, int rung) {
    if (pick.GetNodeType() != NodeType::Int) return false;
    const QuestionsData& bank = GameResource::Instance().CurrentBank();
    const int position = pick.GetInt();
    return position >= 0 && position < std::ssize(bank.questions) &&
           bank.questions[position].d == bank.NearestLevel(rung + 1);
}

}  // namespace

SGNode DailyChallengeDataNode() {
    return SaveGame::Default()[dailyChallengeDI_key];
}

SGNode DailyChallengeQuestionDataNode() {
    return SaveGame::Default()[dailyChallengeQuestion_key];
}

std::string DateText(DateTime day) {
    // The slash stands for the culture's own separator, so a key to look up must be made here too.
    return CurrentCulture().FormatDate(day, "MM/dd/yyyy");
}

bool GetDailyChallengeComplete(std::string_view dateText) {
    return DailyChallengeDataNode()[dateText].GetBool();
}

void SetDailyChallengeComplete() {
    DailyChallengeDataNode()[DateText(Now())].SetBool(true);
}

int GetDailyChallengeQuestionID() {
    const SGNode today =
        DailyChallengeQuestionDataNode()[PrefSaver::instance.CurrentLanguage()][DateText(Now())];
    for (int rung = 0; rung < kRungCount; ++rung) {
        if (!FitsRung(today[rung], rung))
            today[rung].SetInt(GameResource::Instance().GetIdInDataQuestionNumber(rung));
    }
    return today[PrefSaver::instance.CurrentQuestion()].GetInt();
}

}  // namespace Rungs::DailyChallengeDI
