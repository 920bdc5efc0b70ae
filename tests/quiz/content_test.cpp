/*
 * Checks the quiz's content and the records kept about it: question banks, prize money, the
 * import, the daily questions, the answer history and the blocking overlay. The tests set the
 * language and the current rung through prefs and then ask the static interfaces for a result.
 * Restart starts the engine again, which shows what was really stored and lets a changed locale or
 * bank take effect.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "quiz/content/game_resource.h"
#include "quiz/content/json_import.h"
#include "quiz/popup/popup_overlay_all.h"
#include "quiz/records/daily_challenge_di.h"
#include "quiz/records/history_answer_di.h"
#include "tests/quiz/quiz_test.h"

namespace Rungs {
namespace {

using testing::ElementsAre;

class Content : public QuizTest {
protected:
    /// Makes German the language, with a bank whose ids are its positions.
    void UseBankOfLevels(const std::vector<int>& levels) {
        std::string questions;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // The comma goes before each entry but the first: {1, 3} gives ids 0 and 1 with a "d"
            // of 1 and 3.
            questions += fmt::format(R"({}{{"id": {}, "d": {}, "c": 1}})", i ? "," : "", i, levels[i]);
        }
        WriteAsset("Json/databaseDE.json", R"({"questions": [)" + questions + "]}");
        prefs.SetCurrentLanguage(LanguageEnum::DE);
    }

    std::set<int> IdsDrawnOnRung(int rung) {
        prefs.SetCurrentQuestion(rung);
        std::set<int> ids;
        // The draw is random, so it is repeated often enough that each candidate should turn up.
        // The set then holds exactly the ids that the rung can give.
        for (int i = 0; i < 40; ++i) ids.insert(GameResource::Instance().GetQuestion().id);
        return ids;
    }

    std::vector<int> TodaysPositions() {
        std::vector<int> positions;
        for (int rung = 0; rung < kRungCount; ++rung) {
            prefs.SetCurrentQuestion(rung);
            positions.push_back(DailyChallengeDI::GetDailyChallengeQuestionID());
        }
        return positions;
    }
};

TEST_F(Content, ARungDrawsFromItsLevelOrElseTheNearest) {
    UseBankOfLevels({1, 3, 9, 3});
    // Rungs count from 0 and levels from 1: rung 2 wants level 3, which positions 1 and 3 have.
    // Rung 6 wants level 7, and level 9 is nearer to it than level 3, so position 2 stands in.
    EXPECT_THAT(IdsDrawnOnRung(2), ElementsAre(1, 3));
    EXPECT_THAT(IdsDrawnOnRung(6), ElementsAre(2));
    EXPECT_GT(log.Take("Json/databaseDE has no question of level 7"), 0);
}

TEST_F(Content, AnUnusableBankIsReportedOnceAndEnglishStandsIn) {
    // Three ways to be unusable: JSON that breaks off, a bank without questions, and a question
    // with a "c" of 5. Restart makes sure that each bank is loaded anew.
    for (const char* bank : {"{", R"({"questions": []})", R"({"questions": [{"d": 1, "c": 5}]})"}) {
        WriteAsset("Json/databaseDE.json", bank);
        Restart();
        prefs.SetCurrentLanguage(LanguageEnum::DE);
        GameResource::Instance().GetQuestion();
        EXPECT_EQ(GameResource::Instance().CurrentBank().Path(), "Json/databaseEN");
        EXPECT_EQ(log.Take("Json/databaseDE.json"), 1) << bank;
    }
}

TEST_F(Content, MoneyIsTheSumOfTheRungsClimbedInThePlayersGrouping) {
    options.locale = "de_DE";
    Restart();
    EXPECT_EQ(GameResource::Instance().TotalMoneyCollect(), 0);
    prefs.SetCurrentQuestion(3);
    // The sum covers the rungs below the current one, so at rung 3 it takes rungs 0 to 2, and at
    // rung 0 it is nothing.
    EXPECT_EQ(GameResource::Instance().TotalMoneyCollect(), 100 + 250 + 500);
    // German groups thousands with a point.
    EXPECT_EQ(GameResource::Instance().GetCurrentMoney(4), "$1.500");
}

TEST_F(Content, TheImportReplacesABanksQuestions) {
    const auto check = Spawn<JsonCheck>();
    check->txtJson = {Assets::Require<TextAsset>("Json/databaseFR")};
    check->hindiData = {Assets::Create<QuestionsData>()};
    // Leaves far more old entries than needed, so the comparison fails if the import appends or
    // overwrites without shortening the list.
    check->hindiData[0]->questions.resize(5000);
    check->IsChange = true;
    RunFrames(2);
    EXPECT_EQ(StringSerializationAPI::Serialize(*check->hindiData[0]),
              StringSerializationAPI::Serialize(*Assets::Require<QuestionsData>("Json/databaseFR")));
    EXPECT_EQ(log.Take("ahihi"), 1);
}

TEST_F(Content, TheDailyQuestionsHoldForADayAndMendThemselves) {
    const std::vector<int> first = TodaysPositions();
    const auto today = DailyChallengeDI::DailyChallengeQuestionDataNode()["EN"]["03/05/2026"];
    // Two kinds of damage to the stored day: a position beyond the bank, and below it a valid
    // position whose question has level 10 where rung 2 needs level 3. Both must be drawn again,
    // and the other rungs must keep what they had.
    today["1"].SetInt(99999);
    today["2"].SetInt(first[9]);
    DailyChallengeDI::SetDailyChallengeComplete();
    Restart();

    const std::vector<int> again = TodaysPositions();
    for (int rung = 0; rung < kRungCount; ++rung) {
        EXPECT_EQ(GameResource::Instance().GetQuestionWithIDInData(again[rung]).d, rung + 1);
        EXPECT_TRUE(again[rung] == first[rung] || rung == 1 || rung == 2) << rung;
    }
    EXPECT_TRUE(DailyChallengeDI::GetDailyChallengeComplete("03/05/2026"));
    EXPECT_FALSE(DailyChallengeDI::GetDailyChallengeComplete("03/06/2026"));
    // A new day gets its own set of questions.
    GetPlatform().GetClock().SetNow(DateTime(2026, 3, 6));
    EXPECT_NE(TodaysPositions(), again);
}

TEST_F(Content, TheHistoryKeepsEachTextOnceAndByLanguage) {
    for (const char* text : {"A2", "b", "C", "A1", "b", "Я"}) HistoryAnswerDI::AddCorrectAnswer(text);
    HistoryAnswerDI::AddWrongAnswer("b");
    Restart();
    // The order is descending by character code, not alphabetical or by time of entry: "b" (98)
    // comes before "C" (67), and the Cyrillic letter before both. The second "b" added nothing.
    EXPECT_THAT(HistoryAnswerDI::GetListCorrectAnswer(), ElementsAre("Я", "b", "C", "A2", "A1"));
    EXPECT_THAT(HistoryAnswerDI::GetListWrongAnswer(), ElementsAre("b"));
    prefs.SetCurrentLanguage(LanguageEnum::GB);
    EXPECT_THAT(HistoryAnswerDI::GetListCorrectAnswer(), ElementsAre());
}

TEST_F(Content, TheOverlayCountsItsRequests) {
    using UI::PopupOverlayAll;
    const auto blocked = [] { return !!FindComponent<PopupOverlayAll>(); };
    PopupOverlayAll::Show();
    PopupOverlayAll::Show();
    PopupOverlayAll::Hide();
    EXPECT_TRUE(blocked());
    PopupOverlayAll::Hide();
    // One Hide too many. The count must stop at 0, or the next Show would merely bring it back to
    // 0 and the overlay would not appear.
    PopupOverlayAll::Hide();
    EXPECT_FALSE(blocked());
    PopupOverlayAll::Show();
    PopupOverlayAll::HideDelay(0.5f);
    RunSeconds(0.4);
    EXPECT_TRUE(blocked());
    RunSeconds(0.2);
    EXPECT_FALSE(blocked());
}

}  // namespace
}  // namespace Rungs
