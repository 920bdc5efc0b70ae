/*
 * Plays whole games through the screen and checks money, records, lifelines, revives, timer, music
 * and the daily challenge. The fixture doesn't mark the player as a returning one, so a test's
 * first launch opens a game and a later one opens the menu. Whether adverts are on shapes each
 * test: with them a lost game offers a revive and a used lifeline can be paid for, without them
 * the game goes straight to its result. Where taps can't bring about a state in time, tests call
 * GamePlayManager directly.
 */
#include "engine/assets/scenes.h"
#include "engine/core/world.h"
#include "engine/ui/controls/button.h"
#include "offline/adverts/house_card.h"
#include "quiz/content/game_resource.h"
#include "quiz/play/game_play_manager.h"
#include "quiz/records/daily_challenge_di.h"
#include "quiz/records/history_answer_di.h"
#include "tests/app/game_test.h"

namespace Rungs {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Play : public GameTest {
protected:
    /// Long enough after the launch for rewarded adverts to have loaded.
    void LaunchWithAdverts() {
        Launch();
        game->Wait(4);
    }
    void LaunchWithoutAdverts() {
        // Set before Launch, which is when the options are taken up.
        options.game.houseAdverts = false;
        Launch();
    }
    int AnswersOnOffer() {
        // Gives the cards time to appear or go before they are counted.
        game->Wait(1);
        int count = 0;
        for (int i = 0; i < kAnswerCount; ++i) count += CanSee("buttonAnswers" + std::to_string(i));
        return count;
    }
};

TEST_F(Play, TheFirstLaunchGoesStraightIntoAGameInTheRegionsLanguage) {
    options.device.locale = "de_DE";
    Launch();
    EXPECT_EQ(game->Scene(), "Game Play");
    EXPECT_EQ(prefs.CurrentLanguage(), LanguageEnum::DE);
    EXPECT_EQ(AwaitQuestion().d, 1);
    EXPECT_EQ(game->Text("textMoney"), "$100");

    // Only the first launch takes the language from the region; from then on the stored choice
    // wins.
    options.device.locale = "fr_FR";
    Launch();
    EXPECT_EQ(game->Scene(), "Main Menu");
    EXPECT_EQ(prefs.CurrentLanguage(), LanguageEnum::DE);
}

TEST_F(Play, FifteenRightAnswersPayEveryPrizeAndAllOfItSurvivesARestart) {
    LaunchWithAdverts();
    Climb(kRungCount);
    AwaitResult();
    EXPECT_THAT(game->Text("popupWin/textMoney"), HasSubstr("$390,450"));
    EXPECT_FALSE(CanSee("buttonPlayChallenge"));
    std::vector<std::string> music = game->TakeSounds();
    // Other effects are dropped, leaving the music in the order it began: one clip for each band
    // of five rungs, none started twice.
    std::erase_if(music, [](const std::string& clip) { return !clip.starts_with("questions_"); });
    EXPECT_THAT(music, ElementsAre("questions_1_5", "questions_6_10", StartsWith("questions_11_15")));
    game->Wait(5);
    EXPECT_EQ(game->Text("coinDisplayer/textAmount"), "$390,450");

    Launch();
    EXPECT_EQ(Coins(), 390450);
    EXPECT_EQ(prefs.GameEarnedMoney(), 390450);
    EXPECT_EQ(prefs.GameWon(), 1);
    EXPECT_EQ(prefs.AnswerCorrect(), kRungCount);
    EXPECT_EQ(std::ssize(HistoryAnswerDI::GetListCorrectAnswer()), kRungCount);
}

TEST_F(Play, AWrongAnswerEndsTheGameWithWhatWasWonAndANewOneStartsAfresh) {
    LaunchWithoutAdverts();
    Climb(2);
    Tap("buttonHelpChange");
    AnswerWrongly();
    AwaitResult();
    // Prizes add up: 100 for the first rung and 250 for the second.
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(prefs.AnswerWrong(), 1);
    EXPECT_EQ(prefs.GameWon(), 0);

    Tap("buttonNewGame");
    EXPECT_EQ(AwaitQuestion().d, 1);
    EXPECT_EQ(prefs.GameTotal(), 2);
    Tap("buttonHelpChange");
    // The tap before this was the new game's free use, which leaves the button on. Had the use in
    // the last game still counted, this one would have needed an advert and switched the button
    // off.
    EXPECT_TRUE(CanTap("buttonHelpChange"));
}

TEST_F(Play, ATimeUpEndsTheGameAndNoLifelineRestartsIt) {
    LaunchWithoutAdverts();
    const Question& question = AwaitQuestion();
    ASSERT_TRUE(game->WaitUntil([] { return GamePlayManager::ins()->GameIsEnd; }, 25));
    EXPECT_EQ(game->Text("textTime"), "0");
    // Both this tap and the right answer after it come too late: no lifeline sound is heard, no
    // correct answer is counted, and the question is filed as a wrong one.
    Tap("buttonHelpChange");
    Answer(question.CorrectIndex());
    AwaitResult();
    EXPECT_THAT(game->TakeSounds(), Not(Contains("help_change")));
    EXPECT_THAT(HistoryAnswerDI::GetListWrongAnswer(), ElementsAre(question.q));
    EXPECT_EQ(prefs.AnswerCorrect(), 0);
}

TEST_F(Play, AnAnswerKeepsClearOfItsLetterWhileItAppears) {
    LaunchWithoutAdverts();
    AwaitQuestion();
    Tap("buttonHelpChange");
    std::vector<float> widths;
    for (int frame = 0; frame < 60; ++frame) {
        game->Wait(1.0 / 60);
        for (int i = 0; i < kAnswerCount; ++i) {
            const std::string answer = "buttonAnswers" + std::to_string(i);
            const std::optional<ScreenItem> label = game->Find(answer + "/textAnswer");
            // A label that isn't drawn yet has no place to compare; the check after the loops
            // makes sure that some were seen.
            if (!label) continue;
            const ScreenItem letter = game->Find(answer + "/Letter").value();
            EXPECT_GE(label->rect.x, letter.rect.Max().x) << answer << " at " << game->Seconds();
            if (i == 0) widths.push_back(label->rect.width);
        }
    }
    ASSERT_FALSE(widths.empty());
    // The label starts wider than it ends, so a first width more than a tenth above the last shows
    // that the samples caught the entrance.
    EXPECT_GT(widths.front(), widths.back() * 1.1f) << "the entrance was over before it was seen";
}

TEST_F(Play, AsTheLadderClosesTheNextAnswersOnlyGrowIn) {
    LaunchWithoutAdverts();
    Answer(AwaitQuestion().CorrectIndex());
    AwaitButton("Popup Reward/Area/buttonClose");
    game->Wait(0.5);
    // The ladder closes by itself and fades out over the screen: what it uncovers must be where the
    // answers' entrance starts, not cards that are whole and then taken back to nothing to grow again.
    std::vector<float> widths(kAnswerCount, 0);
    for (int frame = 0; frame < 4 * 60; ++frame) {
        game->Wait(1.0 / 60);
        for (int i = 0; i < kAnswerCount; ++i) {
            const std::string answer = "buttonAnswers" + std::to_string(i);
            const std::optional<ScreenItem> card = game->Find(answer);
            // A card that isn't drawn counts as 0 wide, so one that shows and then vanishes fails
            // just like one that shrinks.
            const float width = card ? card->rect.width : 0;
            EXPECT_GE(width, widths[i]) << answer << " shrank at " << game->Seconds();
            widths[i] = width;
        }
    }
    EXPECT_GT(widths[0], 0) << "the next question never came";
}

TEST_F(Play, ATimeUpClosesWhatThePlayerHadOpenedAndARevivedQuestionComesBackClear) {
    const struct {
        const char* button;
        const char* popup;
    } cases[] = {{"buttonBack", "popupConfirmBack"}, {"buttonShowReward", "Popup Reward"}};
    LaunchWithAdverts();
    for (const auto& [button, popup] : cases) {
        SCOPED_TRACE(popup);
        // Each case needs a fresh game, because a game grants only one revive.
        Scenes::LoadAsync("Game Play");
        const Question& question = AwaitQuestion();
        Tap(button);
        game->Wait(1);
        ASSERT_TRUE(CanSee(popup));
        ASSERT_TRUE(game->WaitUntil([] { return GamePlayManager::ins()->GameIsEnd; }));
        game->Wait(0.5);
        EXPECT_FALSE(CanSee(popup));
        Tap("buttonWatchVideo");
        WatchAdvert();
        EXPECT_EQ(AwaitQuestion().id, question.id);
        EXPECT_FALSE(CanSee(popup));
        EXPECT_FALSE(CanSee("popupRevive"));
    }
}

TEST_F(Play, WithoutTheTimedModeAQuestionWaitsForEver) {
    options.prepare = [this](TypeRegistry&) { prefs.SetSettingTimeMode(false); };
    LaunchWithoutAdverts();
    // Well beyond the timed game's limit, which another test expects to run out within 25 seconds.
    game->Wait(40);
    EXPECT_FALSE(CanSee("textTime"));
    EXPECT_TRUE(GamePlayManager::ins()->AcceptsInput());
}

TEST_F(Play, ARevivedPlayerGetsTheSameQuestionAFullTimerAndNoSecondRevive) {
    LaunchWithAdverts();
    const Question& question = AwaitQuestion();
    // Nothing has been answered, so this offer comes from the timer running out, which has its own
    // picture.
    Tap("buttonWatchVideo");
    EXPECT_TRUE(CanSee("_timeUpRevive"));
    // Longer than a full timer: the countdown must not run on behind the advert, and the revived
    // question then starts at 24.
    game->Wait(40);
    WatchAdvert();
    EXPECT_EQ(AwaitQuestion().id, question.id);
    EXPECT_EQ(game->Text("textTime"), "24");
    Climb();
    AnswerWrongly();
    game->Wait(3);
    // The revive is spent, so this wrong answer leads to the result, with the 100 of the one rung
    // climbed since.
    EXPECT_FALSE(CanSee("popupRevive"));
    AwaitResult();
    EXPECT_EQ(Coins(), 100);
}

TEST_F(Play, AReviveThatIsDeclinedOrRunsOutOrIsNotWatchedEndsTheGame) {
    // The three ways to lose the offer: closing it, letting it run out, and starting the advert
    // but closing it early.
    const std::function<void()> reactions[] = {
        [&] { Tap("popupRevive/buttonClose"); },
        [] {},
        [&] {
            Tap("buttonWatchVideo");
            game->Tap("House Advert/buttonClose");
        },
    };
    LaunchWithAdverts();
    for (const auto& react : reactions) {
        AnswerWrongly();
        AwaitButton("buttonWatchVideo");
        // The offer can't be dismissed at first; its close button becomes usable later.
        EXPECT_FALSE(CanTap("popupRevive/buttonClose"));
        react();
        AwaitResult();
        EXPECT_FALSE(CanSee("popupRevive"));
        Tap("buttonNewGame");
    }
    EXPECT_EQ(prefs.AnswerWrong(), 3);
}

TEST_F(Play, AReviveWhoseAdvertFailsIsWithdrawnAtOnce) {
    LaunchWithAdverts();
    AnswerWrongly();
    AwaitButton("buttonWatchVideo");
    // No advert can show while another is up.
    HouseCard::Show({});
    // The card covers the popup, so a tap wouldn't reach the button and its handler is called
    // directly.
    FindObject("popupRevive/Area/Content/Body/buttonWatchVideo")->GetComponent<Button>()->onClick.Invoke();
    game->Tap("House Advert/buttonClose");
    game->Wait(0.5);
    EXPECT_FALSE(CanSee("popupRevive"));
    EXPECT_FALSE(GamePlayManager::ins()->AcceptsInput());
    AwaitResult();
}

TEST_F(Play, TheChallengeAsksTheSameQuestionsAllDayAndAWinMarksThatDayOnly) {
    const auto play = [&](int rungs) {
        std::vector<int> asked;
        for (int rung = 0; rung < rungs; ++rung) {
            asked.push_back(AwaitQuestion().id);
            Climb();
        }
        return asked;
    };
    // Relies on a gift being offered, so the clock must stand on a day whose gift hasn't been
    // taken.
    const auto openCalendar = [&] {
        Launch();
        Tap("buttonReceive");
        Tap("buttonDailyGift");
    };
    const auto wonOn = [](DateTime day) {
        return DailyChallengeDI::GetDailyChallengeComplete(DailyChallengeDI::DateText(day));
    };
    options.device.now = {2026, 3, 5, 10};
    // The very first launch goes into an ordinary game; the one in openCalendar then reaches the
    // menu.
    LaunchWithoutAdverts();
    openCalendar();
    Tap("buttonPlayChallenge");
    AwaitScene("Game Play");
    const std::vector<int> first = play(3);
    AnswerWrongly();
    AwaitResult();
    EXPECT_EQ(game->Text("textNumberHeath"), "1");
    EXPECT_FALSE(wonOn({2026, 3, 5}));

    Tap("buttonPlayChallenge");
    AwaitQuestion();
    Tap("buttonHelpChange");
    // The same ids in the same order as in the first attempt, even though the change lifeline was
    // used at the start of this one.
    EXPECT_EQ(play(3), first);
    Climb(kRungCount - 3);
    AwaitResult();
    EXPECT_FALSE(CanSee("textNumberHeath"));
    // The last life is gone and its number is hidden, but another attempt is still allowed.
    EXPECT_TRUE(CanTap("buttonPlayChallenge"));

    game->GetPlatform().GetClock().SetNow({2026, 3, 6, 10});
    ++options.device.seed;
    openCalendar();
    Tap("buttonPlayChallenge");
    AwaitScene("Game Play");
    EXPECT_NE(play(3), first);
    EXPECT_TRUE(wonOn({2026, 3, 5}));
    // Three right answers on the 6th don't make a win, and the win of the 5th stays with its own
    // day.
    EXPECT_FALSE(wonOn({2026, 3, 6}));
}

TEST_F(Play, EachLifelineIsFreeOnceAndThenCostsAnAdvert) {
    LaunchWithAdverts();
    // Holds for the whole first loop, as none of its lifelines deals another question. The one
    // that does is left to the second loop.
    const int right = AwaitQuestion().CorrectIndex();
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid);
        const auto use = [&](std::string_view button) {
            Tap(button);
            if (paid) WatchAdvert();
        };
        use("buttonHelp50");
        // Of four answers the free use leaves two, and the paid one takes the last wrong answer.
        // With only the right one left there is nothing more to remove, so the button goes off.
        EXPECT_EQ(AnswersOnOffer(), paid ? 1 : 2);
        EXPECT_EQ(CanTap("buttonHelp50"), !paid);

        use("buttonHelpCallFriend");
        const std::string timeLeft = game->Text("textTime");
        game->Wait(2.5);
        // The friend names the right answer by its letter: index 2 gives "C".
        EXPECT_EQ(game->Text("textResult"), std::string(1, "ABCD"[right]));
        Tap("helpCallFriend/buttonClose");

        use("buttonHelpChart");
        game->Wait(3.5);
        EXPECT_GE(std::stoi(game->Text("textRatio" + std::to_string(right))), 65);
        for (int i = 0; i < kAnswerCount; ++i) {
            // Answers already removed get no share in the chart.
            EXPECT_EQ(CanSee("textRatio" + std::to_string(i)), CanSee("buttonAnswers" + std::to_string(i)));
        }
        Tap("helpChart/buttonClose");
        // The timer stood still while both hints were open, though they took six seconds of
        // waiting alone.
        EXPECT_EQ(game->Text("textTime"), timeLeft);
    }
    for (const bool paid : {false, true}) {
        Tap("buttonHelpChange");
        if (paid) WatchAdvert();
        EXPECT_EQ(AnswersOnOffer(), kAnswerCount);
        // A new question brings a full timer, less the second that AnswersOnOffer has just waited.
        EXPECT_GE(std::stoi(game->Text("textTime")), 23);
        EXPECT_EQ(std::ranges::count(game->TakeSounds(), "help_change"), 1);
    }
}

TEST_F(Play, APaidLifelineWithoutAnAdvertIsSwitchedOff) {
    LaunchWithoutAdverts();
    // The first tap of each pair is free; the second would need an advert, and as there is none it
    // only switches the button off.
    for (const char* button : {"buttonHelpChange", "buttonHelpChange", "buttonHelp50", "buttonHelp50"}) {
        AwaitQuestion();
        Tap(button);
    }
    // The second use took nothing away, or a single answer would be left.
    EXPECT_EQ(AnswersOnOffer(), 2);
    EXPECT_FALSE(CanTap("buttonHelp50"));
    Climb();
    AwaitQuestion();
    // The next question brings this one back, while the change lifeline stays off.
    EXPECT_TRUE(CanTap("buttonHelp50"));
    EXPECT_FALSE(CanTap("buttonHelpChange"));
}

TEST_F(Play, AHintThatWasOpenAtADealOpensAgain) {
    LaunchWithAdverts();
    Tap("buttonHelpChart");
    game->Wait(1);
    // Deals again while the chart is open, without closing it first. The free use isn't given
    // back, hence the advert below.
    GamePlayManager::ins()->StartGame();
    Tap("buttonHelpChart");
    WatchAdvert();
    EXPECT_TRUE(CanTap("helpChart/buttonClose"));
}

TEST_F(Play, TakingTheMoneyDuringARevealEndsEverything) {
    LaunchWithAdverts();
    for (const bool right : {true, false}) {
        Climb();
        const Question& question = AwaitQuestion();
        // Adding !right moves on to the next answer for the wrong case, wrapping round: from 3 to
        // 0.
        Answer((question.CorrectIndex() + !right) % kAnswerCount);
        TakeTheMoney();
        game->Wait(5);
        // Throws away what has sounded so far, so that the 40 seconds after it must be silent: no
        // timer, reveal or music may still be running.
        game->TakeSounds();
        game->Wait(40);
        EXPECT_THAT(game->TakeSounds(), ElementsAre());
        EXPECT_EQ(game->Text("textQuestion"), question.q);
        EXPECT_TRUE(CanTap("buttonNewGame"));
        Tap("buttonNewGame");
    }
    // Each round pays just the rung climbed before the reveal; the right answer cut short by
    // taking the money adds nothing.
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(prefs.AnswerWrong(), 1);
}

TEST_F(Play, AGameThatEndsDuringItsOpeningNeverStartsTheMusic) {
    LaunchWithoutAdverts();
    TakeTheMoney();
    game->Wait(5);
    EXPECT_THAT(game->TakeSounds(), testing::AllOf(Contains("game_start"), Not(Contains("questions_1_5"))));
}

TEST_F(Play, AQuestionDealtDuringTheOpeningLeavesTheMusicToIt) {
    const auto music = [this] {
        return std::ranges::count(game->TakeSounds(), std::string("questions_1_5"));
    };
    LaunchWithoutAdverts();
    AwaitQuestion();
    ASSERT_EQ(music(), 0) << "the opening has already ended";
    // As when the ladder is closed by hand straight after a quick first answer.
    prefs.SetCurrentQuestion(1);
    GamePlayManager::ins()->NextQuestion();
    game->Wait(0.1);
    EXPECT_EQ(music(), 0);
    game->Wait(3);
    // Exactly one: the opening starts the music when it ends, and the question dealt meanwhile
    // must not start it a second time.
    EXPECT_EQ(music(), 1);
    EXPECT_TRUE(CanTap("buttonAnswers0"));
}

TEST_F(Play, TheMoneyIsPaidOnceHoweverTheAnnouncementIsCutShort) {
    const std::function<void()> interruptions[] = {
        [&] { Launch(); },
        [&] { game->Pause(), game->Resume(); },
        [] { Scenes::LoadAsync("Main Menu"); },
    };
    LaunchWithoutAdverts();
    // Leaves room for one payment of 100. The second would pass the limit, so the total must stop
    // at INT32_MAX while the coins go on to 300.
    prefs.SetGameEarnedMoney(INT32_MAX - 150);
    std::int64_t expected = 0;
    for (const auto& interrupt : interruptions) {
        Scenes::LoadAsync("Game Play");
        game->Wait(1);
        Climb();
        Tap("buttonBack");
        Tap("buttonTakeMoney");
        // The money isn't paid yet while it is being announced, so the interruption falls before
        // the payment.
        EXPECT_EQ(Coins(), expected);
        interrupt();
        game->Wait(3);
        EXPECT_EQ(Coins(), expected += 100);
        // The overlay may be gone with its scene or still exist, but it must not be left active
        // over the screen.
        EXPECT_FALSE(FindObject("Popup Overlay All") && FindObject("Popup Overlay All")->IsActive());
    }
    EXPECT_EQ(prefs.GameEarnedMoney(), INT32_MAX);
}

}  // namespace
}  // namespace Rungs
