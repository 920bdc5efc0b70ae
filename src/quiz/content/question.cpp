/*
 * Guards and queries one language's question bank. After a load, OnAfterLoad rejects the bank at
 * the first question whose answer or level is out of range, so later lookups can rely on both.
 * PositionsForLevel asks NearestLevel which level to use, then gathers the indices of its
 * questions.
 */
#include "quiz/content/question.h"

#include <fmt/core.h>

#include "base/core/log.h"
#include "engine/stored/fields.h"

namespace Rungs {

const std::string& Question::Answer(int index) const {
    if (index < 0 || index >= kAnswerCount) throw IndexError("There is no answer " + std::to_string(index));
    // The array holds pointers, so no string is copied and the returned reference points into this
    // question.
    return *std::array{&a1, &a2, &a3, &a4}[index];
}

void Question::Fields(FieldList& fields) {
    fields("id", id);
    fields("q", q);
    fields("a1", a1);
    fields("a2", a2);
    fields("a3", a3);
    fields("a4", a4);
    fields("d", d);
    fields("c", c);
    fields("p", p);
}

void QuestionsData::Fields(FieldList& fields) {
    fields("questions", questions);
}

void QuestionsData::OnAfterLoad() {
    for (const Question& question : questions) {
        if (question.c < 1 || question.c > kAnswerCount || question.d < 1 || question.d > kRungCount) {
            throw FormatError(
                fmt::format("question {} needs a \"c\" of 1 to 4 and a \"d\" of 1 to 15", question.id));
        }
    }
}

int QuestionsData::NearestLevel(int level) const {
    // Pairs compare by distance first, then by level: for level 5 with questions at 4 and 6, (1,
    // 4) beats (1, 6), giving 4.
    const auto nearest = std::ranges::min_element(questions, {}, [level](const Question& question) {
        return std::pair(std::abs(question.d - level), question.d);
    });
    return nearest == questions.end() ? level : nearest->d;
}

std::vector<int> QuestionsData::PositionsForLevel(int level) const {
    const int used = NearestLevel(level);
    if (used != level)
        Log::Error(fmt::format("{} has no question of level {}; level {} stands in", Path(), level, used));
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(questions); ++i) {
        if (questions[i].d == used) positions.push_back(i);
    }
    return positions;
}

}  // namespace Rungs
