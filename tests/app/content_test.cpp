#include <fmt/core.h>

#include <map>
#include <set>

#include "base/text/utf8.h"
#include "engine/core/world.h"
#include "engine/ui/layout/usable_area.h"
#include "engine/ui/text_label.h"
#include "quiz/content/game_resource.h"
#include "quiz/language/translate_table.h"
#include "tests/app/game_test.h"

namespace Rungs {
namespace {

constexpr std::size_t kLongestQuestion = 140, kLongestAnswer = 40;
constexpr float kSmallestReadableSize = 34;

/// Checks the shipped content of one language against the real question screen, at its smallest.
class ShippedContent : public GameTest, public testing::WithParamInterface<int> {
protected:
    LanguageEnum Language() const { return static_cast<LanguageEnum>(GetParam()); }
    const QuestionsData& Bank() const {
        return *GameResource::Instance().LanguageDataQuestions()[Language()].Get();
    }
    std::string Place(const Question& question) const {
        return fmt::format("{}.json, question {}", Bank().Path(), question.id);
    }

    void SetUp() override {
        Launch();
        AwaitQuestion();
        ASSERT_TRUE(game->WaitUntil([] { return ReservedBottomStrip() > 0; }));
        game->Wait(1);
    }

    static void ExpectReadable(TextLabel& label, const std::string& text, const std::string& place) {
        label.SetText(text);
        const ShownText shown = label.GetShownText().value();
        EXPECT_EQ(shown.missingGlyphs, 0) << place << ": the fonts lack a character of " << text;
        EXPECT_FALSE(shown.clipped) << place << ": too long for its box: " << text;
    }
};

TEST_P(ShippedContent, TheBankIsCompleteVariedAndReadable) {
    TextLabel& questionLabel = *FindObject("Game/Area/Card/textQuestion")->GetComponent<TextLabel>();
    TextLabel& answerLabel =
        *FindObject("Game/Area/Answers/buttonAnswers0/textAnswer")->GetComponent<TextLabel>();
    ASSERT_GE(questionLabel.GetFormat().minFontSize, kSmallestReadableSize);
    ASSERT_GE(answerLabel.GetFormat().minFontSize, kSmallestReadableSize);

    std::set<int> ids;
    std::set<std::string> texts;
    std::map<int, int> perLevel, perRightAnswer;
    for (const Question& question : Bank().questions) {
        const std::string place = Place(question);
        ++perLevel[question.d];
        ++perRightAnswer[question.c];
        EXPECT_TRUE(ids.insert(question.id).second) << place << ": the id is used twice";
        EXPECT_TRUE(!question.q.empty() && texts.insert(question.q).second)
            << place << ": empty or asked twice";
        EXPECT_LE(Utf8::Length(question.q), kLongestQuestion) << place;
        ExpectReadable(questionLabel, question.q, place);

        std::set<std::string> answers = {""};
        for (int i = 0; i < kAnswerCount; ++i) {
            EXPECT_TRUE(answers.insert(question.Answer(i)).second)
                << place << ": an answer is empty or repeated";
            EXPECT_LE(Utf8::Length(question.Answer(i)), kLongestAnswer) << place;
            ExpectReadable(answerLabel, question.Answer(i), place);
        }
    }
    for (int level = 1; level <= kRungCount; ++level) {
        EXPECT_GE(perLevel[level], Language() == LanguageEnum::EN ? 60 : 30)
            << Bank().Path() << ".json, level " << level;
    }
    for (int right = 1; right <= kAnswerCount; ++right) {
        EXPECT_NEAR(perRightAnswer[right] / static_cast<double>(ids.size()), 0.25, 0.05)
            << Bank().Path() << ".json, answer " << right;
    }
}

TEST_P(ShippedContent, EveryTextIsThereWithItsPlaceholder) {
    prefs.SetCurrentLanguage(Language());
    TextLabel& label = *FindObject("Game/Area/Card/textQuestion")->GetComponent<TextLabel>();
    ExpectReadable(label, GameResource::Instance().LanguageNames()[Language()], "GameResource.json");
    for (int value = 0; value < kTextIdCount; ++value) {
        const auto id = static_cast<TextIdEnum>(value);
        const std::string text = Translated(id), place = "LanguageTranslate.json, " + EnumName(id);
        const int placeholders = id == TextIdEnum::play_call_friend || id == TextIdEnum::win_youwin ||
                                 id == TextIdEnum::confirm_answer;
        EXPECT_NE(text, "") << place;
        EXPECT_EQ(std::ranges::count(text, '{'), placeholders) << place;
        EXPECT_EQ(text.find("{0}") != std::string::npos, placeholders == 1) << place;
        EXPECT_EQ(text.ends_with(' '), id == TextIdEnum::daily_day) << place;
        ExpectReadable(label, text, place);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedContent, testing::Range(0, kLanguageCount),
                         [](const auto& info) { return EnumName(static_cast<LanguageEnum>(info.param)); });

}  // namespace
}  // namespace Rungs
