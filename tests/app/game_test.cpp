/*
 * Drives the game as a player does, by looking for items on the screen and tapping them. Nearly
 * every step goes through `Await`, which runs the game in short waits until a condition holds and
 * closes adverts that get in the way. The larger moves, such as climbing or returning to the menu,
 * are chains of these steps and need the game to be on the right screen.
 */
#include "tests/app/game_test.h"

#include "data/money/money_di.h"
#include "engine/core/world.h"
#include "presentation/loading/scene_transitioner.h"
#include "quiz/content/game_resource.h"
#include "quiz/play/game_play_manager.h"

namespace Rungs {
namespace {

constexpr std::string_view kCloseAdvert = "House Advert/buttonClose";
// Counted on the game's own clock, not in real time.
constexpr double kPatienceSeconds = 60;
constexpr double kGlanceSeconds = 0.1;

}  // namespace

GameTest::GameTest() {
    options.device.dataFolder = data.Get();
}

void GameTest::Launch() {
    // The clock is read before the old game is destroyed, so that the calendar goes on from there
    // and does not jump back.
    if (game) options.device.now = game->GetPlatform().GetClock().Now();
    game.reset();
    game.emplace(options);
    Await("the first screen", [&] { return game->Scene() != "Boot"; });
    AwaitScene(game->Scene());
}

void GameTest::Await(std::string_view what, const std::function<bool()>& condition) {
    // The condition is tested before any waiting, so a step that is already due costs no time. It
    // is also tested before the deadline, so success at the last moment counts.
    const double deadline = game->Seconds() + kPatienceSeconds;
    while (!condition()) {
        if (game->Seconds() > deadline) throw Error("Waited in vain for " + std::string(what));
        if (FindObject("House Advert") && CanTap(kCloseAdvert)) game->Tap(kCloseAdvert);
        game->Wait(kGlanceSeconds);
    }
}

void GameTest::AwaitScene(const std::string& name) {
    using Brask::SceneTransitionerSystem::SceneTransitioner;
    // The scene alone is not enough, as the loading window may still cover it.
    Await(name,
          [&] { return game->Scene() == name && SceneTransitioner::Default()->GetWindow()->IsClosed(); });
}

bool GameTest::CanTap(std::string_view path) {
    const std::optional<ScreenItem> item = game->Find(path);
    return item && item->tappable;
}

void GameTest::AwaitButton(std::string_view path) {
    Await(path, [&] { return CanTap(path); });
}

void GameTest::Tap(std::string_view path) {
    AwaitButton(path);
    game->Tap(path);
}

const Question& GameTest::AwaitQuestion() {
    Await("a question", [&] { return GamePlayManager::ins()->AcceptsInput() && CanTap("buttonBack"); });
    game->Wait(kGlanceSeconds);
    const std::string shown = game->Text("textQuestion");
    // The question is found by its shown text, so texts in the bank must be unique. The reference
    // leads into the bank and is good only while that stays loaded.
    for (const Question& question : GameResource::Instance().CurrentBank().questions) {
        if (question.q == shown) return question;
    }
    throw KeyNotFoundError("The bank has no question \"" + shown + "\"");
}

void GameTest::Climb(int rungs) {
    for (int i = 0; i < rungs; ++i) {
        const Question& question = AwaitQuestion();
        Answer(question.CorrectIndex());
        // After the last rung there is no ladder to close, and waiting for it would end in an
        // error.
        if (question.d < kRungCount) Tap("Popup Reward/Area/buttonClose");
    }
}

void GameTest::AnswerWrongly() {
    // The remainder wraps round: with four answers and the last one right, index 3 gives 0.
    Answer((AwaitQuestion().CorrectIndex() + 1) % kAnswerCount);
}

void GameTest::AwaitResult() {
    AwaitButton("popupWin/buttonMainMenu");
}

void GameTest::TakeTheMoney() {
    Tap("buttonBack");
    Tap("buttonTakeMoney");
    AwaitResult();
}

void GameTest::GoToMenu() {
    TakeTheMoney();
    Tap("buttonMainMenu");
    AwaitScene("Main Menu");
}

void GameTest::WatchAdvert() {
    // `Await` would close the advert as soon as it could be tapped, so this waits by itself to sit
    // it out.
    game->Wait(5.5);
    game->Tap(kCloseAdvert);
    game->Wait(0.5);
}

std::int64_t GameTest::Coins() {
    return DataSystem::Money::MoneyDI::GetAmount(DataSystem::Money::MoneyType::Coin).ToInt64();
}

}  // namespace Rungs
