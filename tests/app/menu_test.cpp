/*
 * Drives the main menu through taps, restarts and clock changes, and checks gifts, calendar,
 * challenge, records, leaderboard, settings and language. Stored values outlast a Launch, so
 * launching again within a test shows whether something was saved. Labels are read as drawn,
 * through game->Text and Texts, while the marks on grid cells are read from the scene objects
 * through CellsShowing. House adverts are off unless a test turns them on before its launch.
 */
#include "tests/app/menu_test.h"

#include "data/money/money_di.h"
#include "engine/core/world.h"
#include "platform/display.h"
#include "platform/renderer.h"
#include "presentation/audio/audio_manager.h"
#include "quiz/records/daily_challenge_di.h"
#include "quiz/records/history_answer_di.h"
#include "services/ads/ad_mgr.h"

namespace Rungs {
namespace {

using Brask::AudioSystem::AudioManager;
using Brask::AudioSystem::VolumeType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Menu : public MenuTest {
protected:
    Menu() { options.game.houseAdverts = false; }

    // Needs a game that is already running, because the clock is reached through it; tests launch
    // once before the first call. Unlike LaunchPastTheGift, it leaves an offered gift open.
    void RestartAt(DateTime now) {
        game->GetPlatform().GetClock().SetNow(now);
        Launch();
        game->Wait(1.5);
    }

    void DoubleTap(std::string_view path) {
        AwaitButton(path);
        game->Wait(0.3);
        // The point is taken once, before the first tap, so the second tap lands on the same spot
        // even if the first has already removed the button. No time passes between the two.
        const Vec2 point = game->Find(path)->rect.Center();
        game->Tap(point);
        game->Tap(point);
    }

    /// The numbers of the popup's cells, named `cell` and a number, that show the child `mark`.
    static std::vector<int> CellsShowing(const std::string& grid, const std::string& cell,
                                         const std::string& mark) {
        const std::string prefix = grid + "/" + cell;
        std::vector<int> found;
        // Counting starts at 0 and stops at the first number without an object, so the cells must
        // be numbered without gaps. The result is in ascending order.
        for (int i = 0; const Ref<SceneObject> object = FindObject(prefix + std::to_string(i)); ++i) {
            if (object->Find(mark)->IsActiveInScene()) found.push_back(i);
        }
        return found;
    }
    static std::vector<int> GiftsShowing(const std::string& mark) {
        return CellsShowing("popup daily gift/Area/Content/Body", "dailyGiftItems", mark);
    }
    static std::vector<int> DaysShowing(const std::string& mark) {
        return CellsShowing("popup daily challenge/Area/Content/Body/Days", "dayitems", mark);
    }

    /// What the labels show whose path contains `part`, in drawing order.
    std::vector<std::string> Texts(std::string_view part) {
        std::vector<std::string> texts;
        for (const ScreenItem& item : game->Look()) {
            // The part may stand anywhere in the path, so "textQuestion" gathers the label of
            // every drawn row, and a label that isn't drawn is left out.
            if (item.text && item.path.find(part) != std::string::npos) texts.push_back(*item.text);
        }
        return texts;
    }
};

TEST_F(Menu, ADoubleTapTakesTheGiftOnceAndThenNothingIsDrawn) {
    Launch();
    DoubleTap("buttonReceive");
    game->Wait(5);
    EXPECT_FALSE(CanSee("buttonReceive"));
    EXPECT_THAT(game->TakeSounds(), Contains("money_count").Times(1));
    EXPECT_EQ(game->Text("moneyDisplayer"), "$200");
    EXPECT_EQ(prefs.GameEarnedMoney(), 200);
    EXPECT_EQ(prefs.DayLoginCount(), 1);

    const Renderer& renderer = game->GetPlatform().GetRenderer();
    const auto presents = renderer.Counters().presents;
    game->Wait(5);
    // Once the count of coins is over the menu is at rest, and five more seconds must not present
    // a single frame.
    EXPECT_EQ(renderer.Counters().presents, presents);
}

TEST_F(Menu, OnlyALaterCalendarDayBringsTheNextGiftAndNewLives) {
    const struct {
        const char* visit;
        DateTime now;
        std::int64_t gift;
    } visits[] = {{"the first", {2026, 3, 5, 10}, 200},
                  {"late the same day", {2026, 3, 5, 23, 58}, 0},
                  {"just after midnight", {2026, 3, 6, 0, 1}, 400},
                  {"with the clock set back", {2026, 3, 1, 12}, 0},
                  {"a day on from that", {2026, 3, 2, 12}, 0},
                  {"with the clock put right", {2026, 3, 6, 12}, 0},
                  {"after weeks away", {2026, 4, 2, 12}, 700}};
    Launch();
    std::int64_t coins = 0;
    for (const auto& [visit, now, gift] : visits) {
        SCOPED_TRACE(visit);
        RestartAt(now);
        ASSERT_EQ(CanSee("buttonReceive"), gift > 0);
        if (gift > 0) Tap("buttonReceive");
        // The balance expected runs 200, 200, 600, 600, 600, 600, 1300.
        EXPECT_EQ(Coins(), coins += gift);
        EXPECT_EQ(prefs.DailyChallengeLife(), gift > 0 ? 2 : 0);
        // Emptied after each visit, so that a 2 at the next one can only come from lives being
        // renewed.
        prefs.SetDailyChallengeLife(0);
    }
}

TEST_F(Menu, AGiftLeftForLaterComesBackAndTheSevenGoRound) {
    LaunchPastTheGift();
    // Thirteen gifts taken leave 13 % 7 = 6, the last cell, with the six before it claimed. Taking
    // it makes 14, and 14 % 7 = 0 starts the round again on the next day.
    prefs.SetDayLoginCount(13);
    prefs.SetGameEarnedMoney(2'147'483'000);
    RestartAt({2026, 3, 5, 11});
    EXPECT_THAT(GiftsShowing("claimedObject"), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(GiftsShowing("focusObject"), ElementsAre(6));
    EXPECT_THAT(Texts("dailyGiftItems6"), ElementsAre("Day 7", "$5,000"));
    Tap("buttonReceive");
    EXPECT_EQ(Coins(), 5000);
    // The sum would be 2,147,488,000, so the stored total stops at the largest 32-bit value, while
    // the coin balance still gets the full 5,000.
    EXPECT_EQ(prefs.GameEarnedMoney(), 2'147'483'647);

    RestartAt({2026, 3, 6, 11});
    EXPECT_THAT(GiftsShowing("claimedObject"), IsEmpty());
    EXPECT_THAT(GiftsShowing("focusObject"), ElementsAre(0));
}

TEST_F(Menu, TheCalendarShowsDaysWonAndMissedAndTurnsWithTheMonth) {
    options.device.now = {2026, 8, 2, 10};
    LaunchPastTheGift();
    // Marks the day the clock shows, the 2nd, which is cell 7 in the checks below.
    DailyChallengeDI::SetDailyChallengeComplete();
    RestartAt({2026, 8, 4, 10});
    Close("popup daily gift");
    TapAndSettle("buttonDailyGift");
    EXPECT_EQ(game->Text("textMonthYear"), "8 - 2026");
    EXPECT_FALSE(CanSee("dayitems5"));
    // 1 August 2026 is a Saturday, so with weeks starting on Sunday it falls in cell 6 and the
    // 31st in cell 36. Cells before the 1st stay hidden.
    EXPECT_EQ(game->Text("dayitems6"), "1");
    EXPECT_EQ(game->Text("dayitems36"), "31");
    // The 1st, the 3rd and today, the 4th; today counts as not complete until it is won.
    EXPECT_THAT(DaysShowing("imageNotComplete"), ElementsAre(6, 8, 9));
    EXPECT_THAT(DaysShowing("imageWon"), ElementsAre(7));
    EXPECT_THAT(DaysShowing("imageCurrentDay"), ElementsAre(9));

    Close("popup daily challenge");
    // The clock moves under the running game, so the calendar has to be worked out afresh when it
    // opens. 1 September is a Tuesday: cells 2 to 31 are used and 32 is hidden.
    game->GetPlatform().GetClock().SetNow({2026, 9, 1, 10});
    TapAndSettle("buttonDailyGift");
    EXPECT_EQ(game->Text("dayitems2"), "1");
    EXPECT_FALSE(CanSee("dayitems32"));
    EXPECT_THAT(DaysShowing("imageNotComplete"), ElementsAre(2));
    EXPECT_THAT(DaysShowing("imageWon"), IsEmpty());
}

TEST_F(Menu, AChallengeCostsOneLifeEvenWithNoneLeftAndPlayIsAnOrdinaryGameAgain) {
    // The first launch grants two lives and the later ones, on the same day, add none, so each
    // round starts with what the last one left. With 0 the number isn't drawn, yet the challenge
    // still starts and the stored count goes to -1.
    for (const int lives : {2, 1, 0}) {
        LaunchPastTheGift();
        TapAndSettle("buttonDailyGift");
        EXPECT_EQ(Texts("textNumberHeath"),
                  lives > 0 ? std::vector{std::to_string(lives)} : std::vector<std::string>());
        DoubleTap("buttonPlayChallenge");
        AwaitScene("Game Play");
        EXPECT_TRUE(prefs.IsDailyChallenge());
        EXPECT_EQ(prefs.DailyChallengeLife(), lives - 1);
    }
    LaunchPastTheGift();
    DoubleTap("buttonPlay");
    AwaitScene("Game Play");
    EXPECT_FALSE(prefs.IsDailyChallenge());
    // Three challenges and one ordinary game; a double tap that started two games would show here.
    EXPECT_EQ(prefs.GameTotal(), 4);
}

TEST_F(Menu, AnAdvertThatIsDueComesBeforeTheChallenge) {
    // The fixture's constructor has turned adverts off, and this must be set before the launch to
    // count.
    options.game.houseAdverts = true;
    LaunchPastTheGift();
    ASSERT_TRUE(game->WaitUntil([] { return AdMgr::Instance().IsCanShowInter(); }, 300));
    TapAndSettle("buttonDailyGift");
    TapAndSettle("buttonPlayChallenge");
    EXPECT_TRUE(CanSee("House Advert"));
    // The life is still there while the advert is up and is gone once the game has opened.
    EXPECT_EQ(prefs.DailyChallengeLife(), 2);
    AwaitScene("Game Play");
    EXPECT_EQ(prefs.DailyChallengeLife(), 1);
}

TEST_F(Menu, TheStatisticsAndTheHistoryTellOfAGameAfterARestart) {
    LaunchPastTheGift();
    Tap("buttonPlay");
    AwaitScene("Game Play");
    // The text is copied before the answer, to be compared with the history after the restart.
    const std::string right = AwaitQuestion().q;
    Climb();
    const std::string wrong = AwaitQuestion().q;
    AnswerWrongly();
    AwaitResult();

    LaunchPastTheGift();
    TapAndSettle("buttonStatistic");
    // One right and one wrong answer in a single lost game: 1 of 2 is 50%, and the one rung
    // climbed paid $100.
    const std::pair<const char*, const char*> figures[] = {
        {"textTotalAns", "2"},         {"textCorrectAns", "1"}, {"textWrongAns", "1"},
        {"textPercentCorrect", "50%"}, {"textGamePlayed", "1"}, {"textGameWon", "0"},
        {"textEarnedMoney", "$100"}};
    for (const auto& [label, text] : figures) EXPECT_EQ(game->Text(label), text) << label;
    Close("popup statistic");

    TapAndSettle("buttonHistory");
    EXPECT_EQ(game->Text("textTitle"), "Correct answers");
    EXPECT_THAT(Texts("textQuestion"), ElementsAre(right));
    Tap("wrongButton");
    EXPECT_EQ(game->Text("textTitle"), "Wrong answers");
    EXPECT_THAT(Texts("textQuestion"), ElementsAre(wrong));
}

TEST_F(Menu, TheHistoryIsSortedShowsTagsAsTheyAreAndReopensAtItsTop) {
    const auto looksEmpty = [] {
        return FindObject("popup history/Area/Content/Body/Well/emptyPicture")->IsActive();
    };
    LaunchPastTheGift();
    for (const char* text : {"A first", "b", "C", "A second", "<color=green>?</color>"})
        HistoryAnswerDI::AddCorrectAnswer(text);
    // The second round shows that the popup returns to the tab of correct answers, although it was
    // closed on the other one.
    for (int opening = 0; opening < 2; ++opening) {
        TapAndSettle("buttonHistory");
        // The order goes by the first character's code: '<' is 60, 'A' 65, 'C' 67 and 'b' 98, so
        // capitals precede small letters. Where that character is equal, the later answer comes
        // first.
        EXPECT_THAT(Texts("textQuestion"),
                    ElementsAre("<color=green>?</color>", "A second", "A first", "C", "b"));
        EXPECT_FALSE(looksEmpty());
        Tap("wrongButton");
        EXPECT_TRUE(looksEmpty());
        Close("popup history");
    }

    // Enough rows to scroll. They begin with 'z', which sorts after the rest, so the row with the
    // tag stays at the top.
    for (int i = 0; i < 50; ++i) HistoryAnswerDI::AddCorrectAnswer("z" + std::to_string(i));
    TapAndSettle("buttonHistory");
    game->Drag({270, 750}, {270, 300}, 0.2);
    EXPECT_THAT(Texts("textQuestion").at(0), testing::Not(StartsWith("<")));
    Close("popup history");
    TapAndSettle("buttonHistory");
    EXPECT_THAT(Texts("textQuestion").at(0), StartsWith("<"));
}

TEST_F(Menu, TheLeaderboardIsMadeUpAroundTheBalance) {
    LaunchPastTheGift();
    TapAndSettle("buttonLeaderBoard");
    // Rank, name and money of the player's row. With no coins yet, the row shows a made-up name
    // and 1,000 instead of the balance.
    EXPECT_THAT(Texts("Rows/Player"), ElementsAre("8", StartsWith("Player"), "1,000"));
    EXPECT_FALSE(CanSee("textMemberName5"));
    Close("popup leaderboard");

    // More than 32 bits can hold, so a balance cut to that size would show at once.
    DataSystem::Money::MoneyDI::Coin().Plus(5'000'000'000);
    TapAndSettle("buttonLeaderBoard");
    EXPECT_THAT(Texts("Rows/Player"), ElementsAre("8", "You", "5,000,000,000"));
    EXPECT_THAT(game->Text("textMemberMoney6"), StartsWith("$4,999,99"));
    // The longer the period, the further ahead the leader: about 13.4 million over the balance for
    // the year, 1.5 million for the month and 104 thousand for the week.
    const std::pair<const char*, const char*> tabs[] = {
        {"yearButton", "$5,013,45"}, {"monthButton", "$5,001,52"}, {"weekButton", "$5,000,104"}};
    for (const auto& [button, leader] : tabs) {
        Tap(button);
        EXPECT_THAT(game->Text("top1Money"), StartsWith(leader));
    }
}

TEST_F(Menu, EachSettingTakesEffectAtOnceAndSurvivesARestart) {
    const auto isHeard = [] {
        return AudioManager::GetVolume(VolumeType::Music) + AudioManager::GetVolume(VolumeType::SFX) +
                   AudioManager::GetVolume(VolumeType::UI) >
               0.01;
    };
    // The row's name completes both "text" and "button", and `holds` asks for the effect itself or
    // the stored setting. For ScreenSleep "on" means that the screen may not sleep, hence "Never".
    const struct {
        std::string row, on, off;
        std::function<bool()> holds;
    } settings[] = {
        {"Sound", "Sound on", "Sound off", isHeard},
        {"Vibration", "Vibration on", "Vibration off", [&] { return prefs.SettingVibration(); }},
        {"TimeMode", "Timer on", "Timer off", [&] { return prefs.SettingTimeMode(); }},
        {"ScreenSleep", "Never", "Automatic", [] { return !CurrentPlatform().GetDisplay().SleepAllowed(); }}};
    // Each round flips every setting and the next launch must find it flipped, so both values are
    // carried over a restart.
    for (const bool wasOn : {true, false, true}) {
        LaunchPastTheGift();
        TapAndSettle("buttonSetting");
        for (const auto& [row, on, off, holds] : settings) {
            SCOPED_TRACE(row);
            EXPECT_EQ(game->Text("text" + row), wasOn ? on : off);
            EXPECT_EQ(holds(), wasOn);
            Tap("button" + row);
            EXPECT_EQ(game->Text("text" + row), wasOn ? off : on);
            EXPECT_EQ(holds(), !wasOn);
        }
    }
}

TEST_F(Menu, AChosenLanguageShowsEverywhereAtOnceAndAfterARestart) {
    const auto marked = [] {
        std::vector<std::string> names;
        const auto list = FindObject("popup language/Area/Content/Body/Well/List/View/contentTransform");
        EXPECT_EQ(list->ChildCount(), kLanguageCount);
        for (const auto& entry : list->Children()) {
            if (entry->Find("choosedItem")->IsActive()) names.push_back(entry->Name());
        }
        return names;
    };
    LaunchPastTheGift();
    HistoryAnswerDI::AddCorrectAnswer("Asked in English");
    TapAndSettle("buttonSetting");
    TapAndSettle("buttonLanguage");
    EXPECT_THAT(marked(), ElementsAre("EN"));
    Tap("popup language/DE");
    EXPECT_THAT(marked(), ElementsAre("DE"));
    // This label belongs to the settings popup behind the list, which is still open: the change
    // must not wait for either to be reopened.
    EXPECT_EQ(game->Text("textSound"), "Ton an");
    EXPECT_EQ(game->Text("buttonPlay"), "Spielen");
    Close("popup language");
    TapAndSettle("buttonLanguage");
    EXPECT_THAT(marked(), ElementsAre("DE"));

    LaunchPastTheGift();
    EXPECT_EQ(game->Text("buttonPlay"), "Spielen");
    TapAndSettle("buttonHistory");
    // The question was recorded in English, and the history shows none of it once the language is
    // German.
    EXPECT_THAT(Texts("textQuestion"), IsEmpty());
}

}  // namespace
}  // namespace Rungs
