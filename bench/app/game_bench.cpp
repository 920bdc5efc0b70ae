/*
 * Drives the game to count the draw calls of its question screen, and to compare the launch of a
 * save with ten years of records to that of a new one. Both saves come from a driver of their own,
 * which is gone before the timed launches begin. The two stages share nothing but the data folder
 * named in the DriverOptions, so the TempFolder must outlive the last launch.
 */
#include "bench/support/target.h"
#include "data/money/money_di.h"
#include "data/prefs/pref_saver.h"
#include "platform/renderer.h"
#include "quiz/content/game_resource.h"
#include "quiz/records/daily_challenge_di.h"
#include "quiz/records/history_answer_di.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Rungs {
namespace {

// Ten years of 365 days, and three leap days.
constexpr int kTenYears = 3653;

void MeasureQuestionScreen() {
    const TempFolder data;
    Driver game({.device = {.dataFolder = data.Get(), .width = 1080, .height = 1920}});
    game.Wait(8);
    const RenderCounters& counters = game.GetPlatform().GetRenderer().Counters();
    // A copy, whereas counters is a reference that goes on counting through the wait below.
    const RenderCounters before = counters;
    game.Wait(1);
    Bench::Report("game.question_screen_draw_calls",
                  static_cast<double>(counters.drawCalls - before.drawCalls) /
                      static_cast<double>(counters.presents - before.presents),
                  12);
}

/// Leaves the records of a player who won the daily challenge on each of that many days, up to today.
DriverOptions AfterDailyPlay(const TempFolder& data, int days) {
    DriverOptions options{.device = {.dataFolder = data.Get()}, .game = {.houseAdverts = false}};
    Driver game(options);
    // For three days this runs with -2, -1 and 0, and sets the question to 1, 2 and 3, modulo
    // kRungCount. For no days it does not run, yet the driver above has launched once in the
    // folder.
    for (int day = 1 - days; day <= 0; ++day) {
        game.GetPlatform().GetClock().SetNow(options.device.now.AddDays(day));
        PrefSaver::instance.SetCurrentQuestion((day + days) % kRungCount);
        const int position = DailyChallengeDI::GetDailyChallengeQuestionID();
        HistoryAnswerDI::AddCorrectAnswer(GameResource::Instance().GetQuestionWithIDInData(position).q);
        DailyChallengeDI::SetDailyChallengeComplete();
        DataSystem::Money::MoneyDI::Coin().Plus(1000);
    }
    return options;
}

double SecondsToMainMenu(const DriverOptions& options) {
    // Declared outside the timed call, so that closing the game is not part of the time.
    std::optional<Driver> game;
    return Bench::SecondsOnce([&] {
        game.emplace(options);
        game->WaitUntil([&] { return game->Scene() == "Main Menu"; });
        game->Wait(0.1);
    });
}

void MeasureOldSave() {
    const TempFolder newData, oldData;
    const DriverOptions newSave = AfterDailyPlay(newData, 0), oldSave = AfterDailyPlay(oldData, kTenYears);
    double newSeconds = 1e9, oldSeconds = 1e9;
    for (int round = 0; round < 9; ++round) {
        // The two saves take turns and the fastest launch of each counts, so a slow spell of the
        // machine sways the ratio less.
        newSeconds = std::min(newSeconds, SecondsToMainMenu(newSave));
        oldSeconds = std::min(oldSeconds, SecondsToMainMenu(oldSave));
    }
    Bench::Report("game.start_after_ten_years_vs_new", oldSeconds / newSeconds, 1.2);
}

const Bench::Measurement kQuestionScreen(MeasureQuestionScreen), kOldSave(MeasureOldSave);

}  // namespace
}  // namespace Rungs
