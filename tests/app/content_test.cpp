/*
 * Launches the game once for each test and language, waits for a question, and judges the shipped
 * questions, answers and translations there. Length and glyph checks put each text into a live
 * label of the question screen, so fonts and boxes are those the player meets. The checks of ids,
 * levels and answer positions only read the bank in memory, with the English bank as the reference
 * for the others. Nearly all checks are EXPECTs, so that one run lists the bad entries together,
 * each with its place.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "base/text/culture.h"
#include "base/text/strings.h"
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
constexpr int kQuestionsPerLevel = 100;
/// A player who guesses by a pattern must do no better than chance allows.
constexpr int kLongestRunOfOneLetter = 4, kLevelsPerBand = 5;
// Both ends are allowed. A full band holds 5 x 100 = 500 questions, so each answer must be the
// right one in 100 to 150 of them.
constexpr double kMostForOneLetter = 0.30, kLeastForOneLetter = 0.20;
constexpr double kMostWonByTheLongestAnswer = 0.35, kMostSharingAnOpening = 0.05;

/// The first four words, so that "Which of these is..." cannot fill a bank.
std::string Opening(const std::string& question) {
    // Case is folded first, so "Which Of These Is" and "which of these is" count as one opening.
    std::string opening;
    int words = 0;
    for (const std::string& word : Split(Culture::Invariant().ToLower(question), ' ')) {
        // Two spaces in a row give an empty piece, which must not use up one of the four words.
        if (word.empty()) continue;
        // The count rises before the test, so the fifth word ends the loop: "Which of these is the
        // largest" gives "which of these is ".
        if (++words > 4) break;
        opening += word + ' ';
    }
    return opening;
}

// A tie does not count: with a right answer of 12 characters and another of 12, picking the
// longest is no sure win, so the result is false.
bool TheLongestAnswerIsRight(const Question& question) {
    const std::size_t right = Utf8::Length(question.Answer(question.CorrectIndex()));
    for (int i = 0; i < kAnswerCount; ++i) {
        if (i != question.CorrectIndex() && Utf8::Length(question.Answer(i)) >= right) return false;
    }
    return true;
}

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

    // The texts are measured only once the strip at the bottom is reserved, because the room it
    // takes can change the boxes. The further second lets the screen settle.
    void SetUp() override {
        Launch();
        AwaitQuestion();
        ASSERT_TRUE(game->WaitUntil([] { return ReservedBottomStrip() > 0; }));
        game->Wait(1);
    }

    // `value()` throws if the label shows nothing, so a text that was never laid out cannot pass
    // as readable.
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
    // Not being clipped proves only that a text fits at a size the label may use. These two lines
    // keep the lower limit of that size readable, and the fit checks below rest on them.
    ASSERT_GE(questionLabel.GetFormat().minFontSize, kSmallestReadableSize);
    ASSERT_GE(answerLabel.GetFormat().minFontSize, kSmallestReadableSize);

    std::set<int> ids;
    std::set<std::string> texts;
    std::map<int, int> perLevel;
    for (const Question& question : Bank().questions) {
        const std::string place = Place(question);
        ++perLevel[question.d];
        EXPECT_TRUE(ids.insert(question.id).second) << place << ": the id is used twice";
        // The emptiness test comes first, so an empty question is never put into the set.
        EXPECT_TRUE(!question.q.empty() && texts.insert(question.q).second)
            << place << ": empty or asked twice";
        EXPECT_LE(Utf8::Length(question.q), kLongestQuestion) << place;
        ExpectReadable(questionLabel, question.q, place);

        // The set starts with the empty text, so the same insertion refuses both an empty answer
        // and one that repeats an earlier answer of this question.
        std::set<std::string> answers = {""};
        for (int i = 0; i < kAnswerCount; ++i) {
            EXPECT_TRUE(answers.insert(question.Answer(i)).second)
                << place << ": an answer is empty or repeated";
            EXPECT_LE(Utf8::Length(question.Answer(i)), kLongestAnswer) << place;
            ExpectReadable(answerLabel, question.Answer(i), place);
        }
    }
    // Indexing the map gives 0 for a level without questions, so a missing level fails here
    // instead of being passed over.
    for (int level = 1; level <= kRungCount; ++level)
        EXPECT_EQ(perLevel[level], kQuestionsPerLevel) << Bank().Path() << ".json, level " << level;
}

TEST_P(ShippedContent, TheRightAnswerFollowsNoPattern) {
    const std::vector<Question>& questions = Bank().questions;
    // Level 0 stands for the whole file. The questions of a level need not be neighbours in the
    // file, so a run can be short in the file and long in its level, and both are checked.
    const auto expectShortRuns = [&](int level) {
        // Answers are numbered from 1 in `c`, so a `previous` of 0 matches none and the first
        // question starts a run of 1. Answers 2, 2, 2, 2, 2 then count up to 5, and the fifth
        // fails.
        int run = 0, previous = 0;
        for (const Question& question : questions) {
            if (level != 0 && question.d != level) continue;
            run = question.c == previous ? run + 1 : 1;
            previous = question.c;
            EXPECT_LE(run, kLongestRunOfOneLetter)
                << Place(question) << ": too many in a row at answer " << question.c
                << (level == 0 ? " in the file" : " in its level");
        }
    };
    expectShortRuns(0);
    for (int level = 1; level <= kRungCount; ++level) expectShortRuns(level);

    // The first band is levels 1 to 5, the next 6 to 10. Balance within each band matters, as a
    // surplus in easy levels could hide a lack in hard ones.
    for (int first = 1; first <= kRungCount; first += kLevelsPerBand) {
        std::map<int, int> perRightAnswer;
        int inBand = 0;
        for (const Question& question : questions) {
            if (question.d < first || question.d >= first + kLevelsPerBand) continue;
            ++perRightAnswer[question.c];
            ++inBand;
        }
        for (int right = 1; right <= kAnswerCount; ++right) {
            // An empty band divides by 1 instead of 0. Its shares are then 0, which fails the
            // lower limit.
            const double share = perRightAnswer[right] / static_cast<double>(std::max(inBand, 1));
            EXPECT_TRUE(share >= kLeastForOneLetter && share <= kMostForOneLetter)
                << Bank().Path() << ".json, levels " << first << " to " << first + kLevelsPerBand - 1
                << ": answer " << right << " is right in " << share * 100 << "%";
        }
    }

    // Held as a double so that the divisions below keep their fractions.
    const auto total = static_cast<double>(questions.size());
    EXPECT_LE(std::ranges::count_if(questions, TheLongestAnswerIsRight) / total, kMostWonByTheLongestAnswer)
        << Bank().Path() << ".json: the longest answer is right too often";
    std::map<std::string, int> openings;
    for (const Question& question : questions) ++openings[Opening(question.q)];
    for (const auto& [opening, count] : openings)
        EXPECT_LE(count / total, kMostSharingAnOpening)
            << Bank().Path() << ".json: " << count << " open with \"" << opening << '"';
}

TEST_P(ShippedContent, EveryTranslationKeepsTheLevelAndLetterOfItsOriginal) {
    const QuestionsData& english = *GameResource::Instance().LanguageDataQuestions()[LanguageEnum::EN].Get();
    // The pointers lead into the English bank, which must stay loaded and unchanged while they are
    // used.
    std::map<int, const Question*> originals;
    for (const Question& question : english.questions) originals[question.id] = &question;
    for (const Question& question : Bank().questions) {
        // Question 307 belongs to level 3. With unique ids and 100 questions in each level, every
        // id from 300 to 399 is then in use.
        EXPECT_EQ(question.id / 100, question.d) << Place(question) << ": the id names another level";
        const auto original = originals.find(question.id);
        // This one has to be an ASSERT, since the next lines dereference what was found.
        ASSERT_NE(original, originals.end()) << Place(question) << ": English has no question of this id";
        EXPECT_EQ(original->second->d, question.d) << Place(question) << ": the level differs from English";
        EXPECT_EQ(original->second->c, question.c)
            << Place(question) << ": the right answer differs from English";
    }
}

TEST_P(ShippedContent, EveryTextIsThereWithItsPlaceholder) {
    // The language must be set before the loop, as `Translated` is given only the id of a text.
    prefs.SetCurrentLanguage(Language());
    TextLabel& label = *FindObject("Game/Area/Card/textQuestion")->GetComponent<TextLabel>();
    ExpectReadable(label, GameResource::Instance().LanguageNames()[Language()], "GameResource.json");
    for (int value = 0; value < kTextIdCount; ++value) {
        const auto id = static_cast<TextIdEnum>(value);
        const std::string text = Translated(id), place = "LanguageTranslate.json, " + EnumName(id);
        // One for the three texts that take a value and 0 for the others, so it can be compared
        // with a count of braces.
        const int placeholders = id == TextIdEnum::play_call_friend || id == TextIdEnum::win_youwin ||
                                 id == TextIdEnum::confirm_answer;
        EXPECT_NE(text, "") << place;
        // Together these two lines demand that the sole brace opens "{0}": a text with "{1}"
        // passes the count and fails the search.
        EXPECT_EQ(std::ranges::count(text, '{'), placeholders) << place;
        EXPECT_EQ(text.find("{0}") != std::string::npos, placeholders == 1) << place;
        EXPECT_EQ(text.ends_with(' '), id == TextIdEnum::daily_day) << place;
        ExpectReadable(label, text, place);
    }
}

// The range leaves out its end, so the parameters run from 0 to `kLanguageCount - 1`, and each is
// cast to a language.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedContent, testing::Range(0, kLanguageCount),
                         [](const auto& info) { return EnumName(static_cast<LanguageEnum>(info.param)); });

}  // namespace
}  // namespace Rungs
