// Long play on the driver's virtual clock, in a program of its own so that its memory is the game's alone.
#include <fmt/core.h>

#include <fstream>
#include <random>

#include "bench/support/target.h"
#include "data/prefs/pref_saver.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/events/event_key.h"
#include "platform/allocator.h"
#include "quiz/content/game_resource.h"
#include "quiz/play/game_play_manager.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Rungs {
namespace {

constexpr double kMinute = 60;
/// Each played for a sixth of the time, chosen as a player would, one for each script the game writes in.
constexpr LanguageEnum kLanguages[] = {LanguageEnum::EN, LanguageEnum::DE, LanguageEnum::RU, LanguageEnum::KR,
                                       LanguageEnum::IN};

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Taps about as a restless player would, and answers rightly often enough to climb. The language stays the
/// one chosen for it.
class Player {
public:
    explicit Player(Driver& game) : game(game) {}

    void Play(double seconds) {
        for (const double end = game.Seconds() + seconds; game.Seconds() < end;) Act();
    }

private:
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(dice); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(dice); }

    void Act() {
        std::vector<ScreenItem> buttons = game.Look();
        std::erase_if(buttons, [](const ScreenItem& item) {
            return !item.tappable || item.text ||
                   (item.path.starts_with("popup language") && !item.path.ends_with("buttonClose"));
        });
        if (buttons.empty() || Chance(0.05)) {
            game.Tap({Between(0, 540), Between(0, 960)});
        } else if (Chance(0.7) && GamePlayManager::ins() && GamePlayManager::ins()->AcceptsInput()) {
            AnswerRightly();
        } else {
            game.Tap(buttons[dice() % buttons.size()].rect.Center());
        }
        game.Wait(Chance(0.05) ? 5.5 : Between(0.1f, 1.2f));
    }

    void AnswerRightly() {
        const std::optional<ScreenItem> shown = game.Find("textQuestion");
        for (const Question& question : GameResource::Instance().CurrentBank().questions) {
            if (!shown || question.q != shown->text) continue;
            const auto answer = game.Find("buttonAnswers" + std::to_string(question.CorrectIndex()));
            if (answer && answer->tappable) game.Tap(answer->rect.Center());

            return;
        }
    }

    Driver& game;
    std::mt19937 dice{17};
};

void MeasureLongPlay() {
    // As the game's program does, for this measures memory as a player's machine pays it.
    GiveBackLargeBlocks();
    const TempFolder data;
    Driver game({.device = {.dataFolder = data.Get()}});
    Player player(game);
    const double share = 30 * kMinute / std::size(kLanguages);
    double afterFive = 0;
    for (const LanguageEnum language : kLanguages) {
        PrefSaver::instance.SetCurrentLanguage(language);
        EventDispatcher::Instance().Dispatch(EventKey::OnLanguageChange);
        if (afterFive == 0) {
            player.Play(5 * kMinute);
            afterFive = ResidentMegabytes();
            player.Play(share - 5 * kMinute);
        } else {
            player.Play(share);
        }
        fmt::print(stderr, "after {:.0f} minutes: {:.1f} MB\n", game.Seconds() / kMinute,
                   ResidentMegabytes());
    }
    Bench::Report("game.rss_after_30_minutes_vs_5", ResidentMegabytes() / afterFive, 1.15);
}

const Bench::Measurement kLongPlay(MeasureLongPlay);

}  // namespace
}  // namespace Rungs
