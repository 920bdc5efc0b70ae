/*
 * Times the opening of the history popup with 90 and with 900 answers recorded, and reports the
 * ratio. Each length gets a game and a data folder of its own, so the second measurement does not
 * inherit the records of the first.
 */
#include "bench/support/target.h"
#include "engine/core/environment.h"
#include "platform/preference_store.h"
#include "quiz/content/game_resource.h"
#include "quiz/menu/popups/popup_history.h"
#include "quiz/records/history_answer_di.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Rungs {
namespace {

/// From the request to the first frame drawn, with the old entries thrown away, and closed again.
double SecondsToOpenHistory(int entries) {
    const TempFolder data;
    DriverOptions options;
    options.device.dataFolder = data.Get();
    options.game.houseAdverts = false;
    options.prepare = [](TypeRegistry&) { Preferences().SetInt("FirstOpen", 1); };
    Driver game(options);
    game.Tap("popup daily gift/buttonClose");
    const std::vector<Question>& questions = GameResource::Instance().CurrentBank().questions;
    // The bank must hold at least that many questions, for at() throws past its end.
    for (int i = 0; i < entries; ++i) HistoryAnswerDI::AddCorrectAnswer(questions.at(i).q);
    game.Wait(5);

    UI::Window& window = UI::PopupHistory::Get()->GetWindow();
    return Bench::SecondsPerCall([&] {
        window.OpenImmediate();
        // One frame at 60 a second, so that the drawing is timed along with the opening.
        game.Wait(1.0 / 60);
        window.CloseImmediate();
    });
}

void MeasureHistory() {
    const double shortHistory = SecondsToOpenHistory(90);
    // Ten times the entries may take up to about ten times as long; 12 leaves a little room above
    // that.
    Bench::Report("menu.open_history_900_vs_90", SecondsToOpenHistory(900) / shortHistory, 12);
}

const Bench::Measurement kHistory(MeasureHistory);

}  // namespace
}  // namespace Rungs
