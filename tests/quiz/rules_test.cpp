/*
 * Checks the rules of play: the lifelines, the suspense before an answer is revealed and the
 * capital that begins an answer. The draws are random, so they are repeated and judged by what
 * must hold each time.
 */
#include "quiz/play/rules.h"

#include <numeric>
#include <set>

#include "quiz/play/button_answer.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

using Rules = EngineTest;

TEST_F(Rules, LifelinesNeverMisleadWhateverTheDraw) {
    std::set<int> leadingShares;
    for (int draw = 0; draw < 2000; ++draw) {
        const int right = draw % kAnswerCount;
        const auto [first, second] = DrawAnswersToRemove(right);
        // Three different values mean that the two removed answers differ and that neither is the
        // right one.
        ASSERT_EQ(std::set({first, second, right}).size(), 3u);

        PerAnswer<bool> onOffer = {true, true, true, true};
        onOffer[first] = false;
        const PerAnswer<int> shares = DrawAudienceShares(onOffer, right);
        ASSERT_EQ(shares[first], 0);
        ASSERT_LE(std::accumulate(shares.begin(), shares.end(), 0), 100);
        leadingShares.insert(shares[right]);
    }
    // Both ends of the range must really occur. With at least 65 of at most 100, the right answer
    // leads in each draw.
    EXPECT_EQ(*leadingShares.begin(), 65);
    EXPECT_EQ(*leadingShares.rbegin(), 94);
}

TEST_F(Rules, OnlyTheMiddleLevelsHaveTheLongSuspense) {
    for (int level = 1; level <= kRungCount; ++level) {
        EXPECT_EQ(DrawSuspenseSeconds(level) > 1.5f, level == 7 || level == 8 || level == 9) << level;
    }
}

TEST_F(Rules, AnAnswerBeginsWithACapitalOfThePlayersCulture) {
    EXPECT_EQ(ButtonAnswer::UppercaseFirst(""), "");
    EXPECT_EQ(ButtonAnswer::UppercaseFirst("ёж и уж"), "Ёж и уж");
    options.locale = "tr_TR";
    Restart();
    // Turkish capitalises "i" with its dot, so the culture has to decide.
    EXPECT_EQ(ButtonAnswer::UppercaseFirst("inci"), "İnci");
}

}  // namespace
}  // namespace Rungs
