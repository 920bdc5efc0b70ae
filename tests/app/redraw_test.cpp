#include "engine/core/slot.h"
#include "engine/render/compositor.h"
#include "platform/renderer.h"
#include "tests/app/game_test.h"

namespace Rungs {
namespace {

/// The moving screens of a game, shot at the same moments of the virtual clock.
struct Film {
    std::vector<std::pair<std::string, Pixels>> shots;
    std::int64_t presents = 0;
};

/// Frames that are drawn only where they changed visibly look as they do when every frame is drawn whole.
class Redraw : public GameTest {
protected:
    Film Record(bool drawWhole) {
        const TempFolder folder;
        options.device.dataFolder = folder.Get();
        options.device.now = start;
        options.prepare = [drawWhole](TypeRegistry&) {
            Slot<Compositor>().GetBatcher().SetDrawWhole(drawWhole);
        };
        game.reset();
        Launch();
        Film film;
        const auto shoot = [&](std::string name, double afterSeconds) {
            game->Wait(afterSeconds);
            film.shots.emplace_back(std::move(name), game->Shot());
        };

        // A first launch goes straight to a question with the timer on.
        const Question& first = AwaitQuestion();
        shoot("the timer", 3.3);
        Answer(first.CorrectIndex());
        shoot("the answer chosen", 0.4);
        shoot("the answer revealed", 1.2);
        AwaitButton("Popup Reward/Area/buttonClose");
        shoot("the ladder", 0.3);
        Tap("Popup Reward/Area/buttonClose");

        AwaitQuestion();
        Tap("buttonBack");
        shoot("a popup opening", 0.15);
        shoot("the popup open", 0.6);
        Tap("buttonContinue");

        AnswerWrongly();
        AwaitButton("popupRevive/buttonClose");
        shoot("the revive countdown", 1.3);
        shoot("the revive countdown later", 1.05);
        film.presents = game->GetPlatform().GetRenderer().Counters().presents;
        game.reset();
        return film;
    }

    /// Pixels that differ by more than an edge softened by a shift of half a pixel would.
    static int Differing(const Pixels& a, const Pixels& b) {
        constexpr int kTolerance = 12;
        int count = 0;
        for (std::size_t i = 0; i < a.data.size(); ++i) {
            const Rgba x = a.data[i], y = b.data[i];
            count += std::abs(x.r - y.r) > kTolerance || std::abs(x.g - y.g) > kTolerance ||
                     std::abs(x.b - y.b) > kTolerance;
        }
        return count;
    }

    const DateTime start = options.device.now;
};

TEST_F(Redraw, MovingScreensLookAsIfEveryFrameWereDrawnWhole) {
    const Film whole = Record(true), economical = Record(false);
    ASSERT_EQ(economical.shots.size(), whole.shots.size());
    for (std::size_t i = 0; i < whole.shots.size(); ++i) {
        const auto& [name, expected] = whole.shots[i];
        const Pixels& shot = economical.shots[i].second;
        ASSERT_EQ(shot.Size(), expected.Size()) << name;
        // Anti-aliased edges of what moved by less than half a pixel since it was drawn last.
        const int allowed = static_cast<int>(shot.data.size() / 5000);
        EXPECT_LE(Differing(shot, expected), allowed) << name;
    }
    // The timer alone moves too little for a frame at every tick.
    EXPECT_LT(economical.presents, whole.presents * 3 / 4);
}

}  // namespace
}  // namespace Rungs
