/*
 * Walks the menu's popups in every language on three screen shapes and checks that nothing is cut
 * off, lacks a glyph, lies under the banner or is too small to tap. SetUp launches the game once
 * for a shape and fills the records with long figures; the test then loops over the languages
 * within that one launch. Visit has ExpectSound check a popup on opening and after each tap, then
 * closes it for the next step.
 */
#include <map>

#include "data/money/money_di.h"
#include "engine/ui/layout/usable_area.h"
#include "quiz/content/game_resource.h"
#include "quiz/menu/popups/popup_daily_gift.h"
#include "quiz/records/history_answer_di.h"
#include "tests/app/menu_test.h"

namespace Rungs {
namespace {

constexpr float kSmallestTarget = 120;
/// In design units, for rounding.
constexpr float kTolerance = 0.5f;

/// Walks the menu of a rich veteran, whose figures are long, on a screen of one shape.
class MenuLayout : public MenuTest, public testing::WithParamInterface<PixelSize> {
protected:
    void SetUp() override {
        options.device.width = GetParam().width;
        options.device.height = GetParam().height;
        LaunchPastTheGift();
        // Before the banner has reserved its strip, bannerTop would equal the full screen height
        // and nothing could be found under it. A failure here also keeps the test body from
        // running.
        ASSERT_TRUE(game->WaitUntil([] { return ReservedBottomStrip() > 0; }));
        DataSystem::Money::MoneyDI::Coin().Plus(888'888'888);
        prefs.SetGameEarnedMoney(2'000'000'000);
        prefs.SetAnswerCorrect(888'888);
        prefs.SetAnswerWrong(111'111);
        prefs.SetGameTotal(88'888);
        prefs.SetGameWon(8'888);
    }

    /// Checks the labels and controls under the root object of that name.
    void ExpectSound(const std::string& root) {
        const auto [width, height] = GetParam();
        // The tighter side sets the scale: 768 by 1024 gives min(0.711, 0.533), so the screen is
        // 1920 units high, while 540 by 1260 gives 0.5 and 2520 units.
        const float unit = std::min(static_cast<float>(width) / 1080, static_cast<float>(height) / 1920);
        const float bannerTop = static_cast<float>(height) / unit - ReservedBottomStrip();
        // The entries of a list are alike, but those at its ends are cut off: the largest speaks for all.
        std::map<std::string, float> targets;
        for (const ScreenItem& item : game->Look()) {
            if (!item.path.starts_with(root + "/")) continue;
            const std::string what = item.path + " " + item.text.value_or("");
            EXPECT_FALSE(item.clipped) << what;
            EXPECT_EQ(item.missingGlyphs, 0) << what;
            EXPECT_LE(item.rect.Max().y / unit, bannerTop + kTolerance) << what << " is under the banner";
            if (item.text) continue;
            EXPECT_TRUE(item.tappable) << what;
            // With no such part in the path, find returns npos and the whole path is the key, so a
            // control outside a list is judged alone.
            float& side = targets[item.path.substr(0, item.path.find("/contentTransform/"))];
            side = std::max(side, std::min(item.rect.width, item.rect.height) / unit);
        }
        // A root that matches no item would otherwise pass the loop unnoticed.
        EXPECT_FALSE(targets.empty()) << root << " is not showing";
        for (const auto& [path, side] : targets) EXPECT_GE(side, kSmallestTarget - kTolerance) << path;
    }

    void Visit(const std::string& button, const std::string& popup,
               std::initializer_list<const char*> taps = {}) {
        TapAndSettle(button);
        ExpectSound(popup);
        for (const char* tap : taps) {
            TapAndSettle(tap);
            ExpectSound(popup);
        }
        Close(popup);
    }

    /// A screenful on each tab.
    static void FillHistoryWithTheLongestQuestions() {
        std::vector<Question> questions = GameResource::Instance().CurrentBank().questions;
        // Longest first by q.size(), not by drawn width. The at calls below need a bank of at
        // least twelve questions.
        std::ranges::sort(questions, std::greater(),
                          [](const Question& question) { return question.q.size(); });
        for (int i = 0; i < 6; ++i) {
            HistoryAnswerDI::AddCorrectAnswer(questions.at(i).q);
            HistoryAnswerDI::AddWrongAnswer(questions.at(i + 6).q);
        }
    }
};

TEST_P(MenuLayout, EveryScreenIsReadableAndReachableInEveryLanguage) {
    for (int value = 0; value < kLanguageCount; ++value) {
        const auto language = static_cast<LanguageEnum>(value);
        SCOPED_TRACE(EnumName(language));
        // The list opens at the current language, so the next one is in view.
        TapAndSettle("buttonSetting");
        // The temporary string behind c_str lives until the call to Visit has ended, so the
        // pointer is still good when it is tapped.
        Visit("buttonLanguage", "popup language", {("popup language/" + EnumName(language)).c_str()});
        ASSERT_EQ(prefs.CurrentLanguage(), language);
        Close("popup setting");

        ExpectSound("Menu");
        FillHistoryWithTheLongestQuestions();
        Visit("buttonSetting", "popup setting",
              {"buttonSound", "buttonVibration", "buttonTimeMode", "buttonScreenSleep"});
        Visit("buttonDailyGift", "popup daily challenge");
        Visit("buttonStatistic", "popup statistic");
        Visit("buttonLeaderBoard", "popup leaderboard", {"yearButton"});
        Visit("buttonHistory", "popup history", {"wrongButton"});
        // buttonDailyGift leads to the calendar, so the gift's window is opened directly, with the
        // same pause as TapAndSettle.
        PopupDailyGift::Get()->GetWindow().Open();
        game->Wait(0.3);
        ExpectSound("popup daily gift");
        Close("popup daily gift");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuLayout,
                         testing::Values(PixelSize{540, 960}, PixelSize{768, 1024}, PixelSize{540, 1260}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace
}  // namespace Rungs
