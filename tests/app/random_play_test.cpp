/*
 * Plays the whole game at random and checks that the player's coins add up. Each seed fixes the
 * locale, the advert setting and every roll of the dice. Play repeats Act until enough game time
 * has passed, walks back to the main menu and compares the stored totals with the fixture's own.
 * Those come from KeepBooks, which a draw listener calls while the game runs, so that winnings are
 * counted apart from the game's own sum. The long variants reuse the same fixture for hours of
 * game time and for a check on heap growth.
 */
#include <fmt/core.h>
#include <malloc.h>

#include <random>

#include "engine/core/world.h"
#include "platform/allocator.h"
#include "quiz/content/game_resource.h"
#include "quiz/play/game_play_manager.h"
#include "tests/app/game_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Rungs {
namespace {

constexpr double kMinute = 60, kHour = 3600;

// Under AddressSanitizer malloc is replaced, so the count comes from the sanitizer. Otherwise
// glibc's figures are added up: uordblks leaves out blocks that were mapped separately, and hblkhd
// supplies them.
double HeapMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6;
#endif
}

/// A restless player, whose seed is the parameter, and a book-keeper who watches what they win.
class RandomPlay : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The options must be complete before Launch. Seed 3, for example, gives the locale "C" and no
    // house adverts, since 3 % 3 is 0, while seed 4 gives tr_TR with adverts.
    void SetUp() override {
        const char* locales[] = {"en_US", "de_DE", "hi_IN", "C", "tr_TR"};
        options.device.locale = locales[GetParam() % 5];
        options.device.seed = GetParam();
        options.game.houseAdverts = GetParam() % 3 != 0;
        options.prepare = [this](TypeRegistry&) {
            Engine::Current().On(Phase::Draw).Add([this] { KeepBooks(); });
        };
        Launch();
    }
    // The draw listener holds a pointer to this fixture, and members of this class are destroyed
    // before inherited ones. Dropping the game here ends it while lastResult and won still exist.
    void TearDown() override { game.reset(); }

    void Play(double seconds, bool withRestarts) {
        // Only the time that passes inside Act is counted. The starting point is read anew on each
        // turn, so a relaunch between two turns cannot distort the sum. A failure ends the loop
        // early.
        for (double played = 0; played < seconds && !HasFailure();) {
            const double before = game->Seconds();
            Act();
            played += game->Seconds() - before;
            // About one turn in 250 relaunches the game. The books are compared at once, which
            // shows that the stored coins outlive the restart.
            if (withRestarts && Chance(0.004)) {
                Launch();
                ExpectBalancedBooks();
            }
            game->TakeSounds();
            log.Take(LogKind::Info, "");
            log.Take(LogKind::Warning, "");
        }
        FindTheWayToTheMenu();
        ExpectBalancedBooks();
    }

    int games = 0;

private:
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(dice); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(dice); }
    Vec2 Anywhere() { return {Between(0, 540), Between(0, 960)}; }

    std::vector<ScreenItem> Buttons() {
        std::vector<ScreenItem> items = game->Look();
        std::erase_if(items, [](const ScreenItem& item) { return !item.tappable || item.text; });
        return items;
    }

    // Each roll happens only if the branches before it were not taken, so the later figures are
    // shares of what is left: drags come to about 5.9 percent of turns. Adding or reordering a
    // roll changes the whole course of play for every seed.
    void Act() {
        const std::vector<ScreenItem> buttons = Buttons();
        if (Chance(0.01)) {
            game->Pause();
            game->Wait(Between(0, 3));
            game->Resume();
        } else if (Chance(0.005)) {
            ManualClock& calendar = game->GetPlatform().GetClock();
            // Four jumps in five go a day ahead and the rest go two days back, so the date drifts
            // forward by 0.4 days per jump on average while still meeting a calendar that runs
            // backwards.
            calendar.SetNow(calendar.Now().AddDays(Chance(0.8) ? 1 : -2));
        } else if (Chance(0.06)) {
            game->Drag(Anywhere(), Anywhere(), Between(0, 0.5f));
        } else if (buttons.empty() || Chance(0.08)) {
            game->Tap(Anywhere());
        } else if (Chance(0.8) && CanTap("buttonBack") && GamePlayManager::ins()->AcceptsInput()) {
            AnswerRightly();
        } else {
            // The list cannot be empty here, because an earlier branch takes that case; otherwise
            // the remainder would divide by zero. The occasional second tap follows without a
            // wait, like an impatient double tap.
            const Vec2 point = buttons[dice() % buttons.size()].rect.Center();
            game->Tap(point);
            if (Chance(0.25)) game->Tap(point);
        }
        // The waits average about 0.9 seconds: rarely 27, now and then 5.5, and otherwise an even
        // choice between a short and a longer range.
        game->Wait(Chance(0.004)  ? 27
                   : Chance(0.08) ? 5.5
                   : Chance(0.5)  ? Between(0, 0.2f)
                                  : Between(0.2f, 1.2f));
    }

    /// Without this the player would hardly see the upper rungs.
    void AnswerRightly() {
        // The question is recognised by its text on the screen. When no text is found, every
        // question is skipped before the empty optional could be read.
        const std::optional<ScreenItem> shown = game->Find("textQuestion");
        for (const Question& question : GameResource::Instance().CurrentBank().questions) {
            if (!shown || question.q != shown->text) continue;
            const auto answer = game->Find("buttonAnswers" + std::to_string(question.CorrectIndex()));
            if (answer) game->Tap(answer->rect.Center());
        }
    }

    // Allows 60 steps of 1.5 seconds, or 90 seconds of game time. Each step taps at most one
    // button that leads outwards, then waits again before looking at the new screen.
    void FindTheWayToTheMenu() {
        for (int step = 0; step < 60; ++step) {
            game->Wait(1.5);
            if (game->Scene() == "Main Menu" && CanTap("buttonPlay")) return;
            for (const ScreenItem& button : Buttons()) {
                const auto is = [&](std::string_view name) { return button.path.ends_with(name); };
                if (!is("buttonClose") && !is("buttonBack") && !is("buttonTakeMoney") &&
                    !is("buttonMainMenu"))
                    continue;
                game->Tap(button.rect.Center());
                break;
            }
        }
        FAIL() << "no way on from " << game->Scene();
    }

    // Runs on every draw, though the popup stays up for many frames. The exchange remembers the
    // popup's object, so the same one counts once. With CurrentQuestion at 3 the rewards at 0, 1
    // and 2 are added; at 0 the game counts but adds nothing.
    void KeepBooks() {
        const Ref<SceneObject> result = FindObject("popupWin");
        if (!result || !result->IsActive() || std::exchange(lastResult, result) == result) return;
        ++games;
        for (int rung = 0; rung < prefs.CurrentQuestion(); ++rung)
            won += GameResource::Instance().RewardsList()[rung];
    }

    // The gifts repeat from the start once the list is used up: with 7 gifts, 9 login days give
    // entries 0 to 6 and then 0 and 1. Both totals must match, so the check also relies on random
    // play spending no coins.
    void ExpectBalancedBooks() {
        const auto& gifts = GameResource::Instance().ItemResources().dailyReward;
        std::int64_t given = 0;
        for (int day = 0; day < prefs.DayLoginCount(); ++day) given += gifts[day % gifts.size()].amount;
        EXPECT_EQ(Coins(), won + given);
        EXPECT_EQ(prefs.GameEarnedMoney(), won + given);
    }

    std::mt19937 dice{static_cast<unsigned>(GetParam())};
    Ref<SceneObject> lastResult;
    std::int64_t won = 0;
};

TEST_P(RandomPlay, NeverBreaksStrandsOrMiscounts) {
    Play(6 * kMinute, true);
    // Without a finished game the books could balance with nothing won, and the test would prove
    // little.
    EXPECT_GT(games, 0);
}

// The end of Range is exclusive, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 5));

// The long forms: ./dev test long.
class LongRandomPlay : public RandomPlay {};

TEST_P(LongRandomPlay, AnHourWithRestarts) {
    Play(kHour, true);
    fmt::print("{} games, {} coins\n", games, Coins());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongRandomPlay, testing::Range(100, 117));

class LongUnbrokenRandomPlay : public RandomPlay {};

// Each reading is taken back at the main menu, so like is compared with like. The first hour is
// the baseline that lets caches fill: after 50 MB the last reading must stay below 60. No
// restarts, so that growth within one run can add up.
TEST_P(LongUnbrokenRandomPlay, MemoryIsFlatAfterTheFirstHour) {
    GiveBackLargeBlocks();  // as the game's program does
    std::vector<double> heap;
    for (int hour = 0; hour < 3; ++hour) {
        Play(kHour, false);
        heap.push_back(HeapMegabytes());
        fmt::print("hour {}: {} games, {:.1f} MB\n", hour + 1, games, heap.back());
    }
    EXPECT_LT(heap.back(), heap.front() * 1.2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongUnbrokenRandomPlay, testing::Values(200));

}  // namespace
}  // namespace Rungs
