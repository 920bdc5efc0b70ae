#include <map>
#include <span>

#include "data/money/money_di.h"
#include "engine/assets/scenes.h"
#include "engine/core/world.h"
#include "engine/ui/layout/usable_area.h"
#include "quiz/content/game_resource.h"
#include "quiz/menu/popups/popup_daily_gift.h"
#include "quiz/play/game_play_manager.h"
#include "quiz/play/popups/popup_revive.h"
#include "quiz/records/history_answer_di.h"
#include "tests/app/menu_test.h"

namespace Rungs {
namespace {

constexpr float kSmallestTarget = 120;
/// In design units, for rounding.
constexpr float kTolerance = 0.5f;
/// The boxes of two labels may share the blank space between their lines.
constexpr float kLeading = 8;
/// The room that a text leaves inside the card or button that it is written on: this share of its width at
/// the sides, and of its height at the top and bottom, since rows are wide and low and the leading of a line
/// already leaves some room above and below its letters.
constexpr float kMargin = 0.04f;

/// Walks the game of a rich veteran, whose figures are long, on a screen of one shape.
class Layout : public MenuTest, public testing::WithParamInterface<PixelSize> {
protected:
    void SetUp() override {
        options.device.width = GetParam().width;
        options.device.height = GetParam().height;
        LaunchPastTheGift();
        ASSERT_TRUE(game->WaitUntil([] { return ReservedBottomStrip() > 0; }));
        DataSystem::Money::MoneyDI::Coin().Plus(888'888'888);
        prefs.SetGameEarnedMoney(2'000'000'000);
        prefs.SetAnswerCorrect(888'888);
        prefs.SetAnswerWrong(111'111);
        prefs.SetGameTotal(88'888);
        prefs.SetGameWon(8'888);
    }

    /// Checks the labels and controls under the object at that path.
    void ExpectSound(const std::string& root) {
        const auto [width, height] = GetParam();
        const float unit = std::min(static_cast<float>(width) / 1080, static_cast<float>(height) / 1920);
        const float bannerTop = static_cast<float>(height) / unit - ReservedBottomStrip();
        std::vector<ScreenItem> items = game->Look();
        std::erase_if(items, [&](const ScreenItem& item) {
            return !item.path.starts_with(root + "/") || IsChartBar(item);
        });

        // The entries of a list are alike, but those at its ends are cut off: the largest speaks for all.
        std::map<std::string, float> targets;
        for (const ScreenItem& item : items) {
            const std::string what = item.path + " " + item.text.value_or("");
            EXPECT_FALSE(item.clipped) << what;
            EXPECT_EQ(item.missingGlyphs, 0) << what;
            EXPECT_LE(item.rect.Max().y / unit, bannerTop + kTolerance) << what << " is under the banner";
            for (const ScreenItem& earlier : std::span(std::as_const(items).data(), &item)) {
                if (item.path.starts_with(earlier.path)) continue;
                EXPECT_LE(ShorterSide(item.rect.Intersection(earlier.rect)) / unit,
                          item.text && earlier.text ? kLeading : kTolerance)
                    << what << " overlaps " << earlier.path;
            }
            if (item.text && item.backing) ExpectMargins(what, item.textRect, *item.backing, unit);
            if (item.text) continue;
            EXPECT_TRUE(item.tappable) << what;
            float& side = targets[item.path.substr(0, item.path.find("/contentTransform/"))];
            side = std::max(side, ShorterSide(item.rect) / unit);
        }
        EXPECT_FALSE(targets.empty()) << root << " is not showing";
        for (const auto& [path, side] : targets) EXPECT_GE(side, kSmallestTarget - kTolerance) << path;
    }

private:
    static float ShorterSide(const Rect& rect) { return std::min(rect.width, rect.height); }
    static void ExpectMargins(const std::string& what, const Rect& text, const Rect& card, float unit) {
        const float sides = std::min(text.x - card.x, card.Max().x - text.Max().x);
        const float ends = std::min(text.y - card.y, card.Max().y - text.Max().y);
        EXPECT_GE(sides + kTolerance * unit, kMargin * card.width)
            << what << " comes within " << sides / unit << " of the sides of what it is written on, "
            << card.width / unit << " wide";
        EXPECT_GE(ends + kTolerance * unit, kMargin * card.height)
            << what << " comes within " << ends / unit << " of the top or bottom of what it is written on, "
            << card.height / unit << " high";
    }
    /// A slider, but not one to be touched.
    static bool IsChartBar(const ScreenItem& item) {
        return item.path.find("/slidersRatio") != std::string::npos;
    }
};

class MenuLayout : public Layout {
protected:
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
        PopupDailyGift::Get()->GetWindow().Open();
        game->Wait(0.3);
        ExpectSound("popup daily gift");
        Close("popup daily gift");
    }
}

class PlayLayout : public Layout {
protected:
    void ExpectSoundAfter(double seconds, const std::string& root) {
        game->Wait(seconds);
        ExpectSound(root);
    }

    /// The challenge has one more key on its result, and the last rung the longest amounts.
    void StartAChallengeOnTheLastRung() {
        prefs.SetIsDailyChallenge(true);
        Scenes::LoadAsync("Game Play");
        game->Wait(0.2);
        prefs.SetCurrentQuestion(kRungCount - 1);
        GamePlayManager::ins()->StartGame();
    }
};

TEST_P(PlayLayout, EveryScreenIsReadableAndReachableInEveryLanguage) {
    for (int value = 0; value < kLanguageCount; ++value) {
        prefs.SetCurrentLanguage(static_cast<LanguageEnum>(value));
        SCOPED_TRACE(EnumName(prefs.CurrentLanguage()));
        StartAChallengeOnTheLastRung();
        ExpectSoundAfter(1, "Game");

        Tap("buttonHelpCallFriend");
        ExpectSoundAfter(2.1, "helpCallFriend");
        Close("helpCallFriend");
        Tap("buttonHelpChart");
        ExpectSoundAfter(3.1, "helpChart");
        Close("helpChart");
        Tap("buttonShowReward");
        ExpectSoundAfter(3.5, "Popup Reward/Area");
        Close("Popup Reward/Area");
        Tap("buttonBack");
        ExpectSoundAfter(1.5, "popupConfirmBack");
        TapAndSettle("buttonContinue");

        AnswerWrongly();
        AwaitButton("popupRevive/buttonClose");
        ExpectSound("popupRevive");
        FindComponent<UI::PopupRevive>()->OnShow({}, {}, /*isTimeUp=*/true);
        ExpectSound("popupRevive");

        GamePlayManager::ins()->OnFinish();
        ExpectSoundAfter(1.5, "popupWin");
    }
}

const auto kShapes =
    testing::Values(PixelSize{540, 960}, PixelSize{768, 1024}, PixelSize{540, 1260}, PixelSize{1080, 2280});

std::string ShapeName(const testing::TestParamInfo<PixelSize>& shape) {
    return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuLayout, kShapes, ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, PlayLayout, kShapes, ShapeName);

}  // namespace
}  // namespace Rungs
