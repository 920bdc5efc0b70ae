#pragma once

#include <gmock/gmock.h>

#include "data/prefs/pref_saver.h"
#include "quiz/content/question.h"
#include "tests/support/log_watch.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Rungs {

/// Plays the real game by taps, and fails the test on a logged error that it did not take from `log`.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Starts the game, or restarts it on the same data and calendar, and waits for its first screen.
    /// `options` is read here.
    void Launch();
    /// Waits until that scene is up and the loading screen has gone, closing adverts on the way.
    void AwaitScene(const std::string& name);
    /// Waits until a tap would reach that button, closing adverts on the way.
    void AwaitButton(std::string_view path);
    void Tap(std::string_view path);
    bool CanSee(std::string_view path) { return game->Find(path).has_value(); }
    bool CanTap(std::string_view path);

    /// The question on the screen, once it can be answered.
    const Question& AwaitQuestion();
    void Answer(int index) { Tap("buttonAnswers" + std::to_string(index)); }
    /// Answers rightly and, short of the last rung, waits out the ladder.
    void Climb(int rungs = 1);
    void AnswerWrongly();
    /// Waits until the result has paid.
    void AwaitResult();
    void TakeTheMoney();
    /// From a game, by taking the money.
    void GoToMenu();
    /// Sits through a rewarded advert that is about to show.
    void WatchAdvert();

    static std::int64_t Coins();

    const PrefSaver& prefs = PrefSaver::instance;
    LogWatch log;
    TempFolder data;
    DriverOptions options;
    std::optional<Driver> game;

private:
    /// Runs the game until `condition` holds, closing adverts; throws if it never does.
    void Await(std::string_view what, const std::function<bool()>& condition);
};

}  // namespace Rungs
