/*
 * Draws many numbers from a source with a fixed seed and checks how they spread, for the int and
 * the float form of Range.
 */
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace Rungs {
namespace {

TEST(RandomSource, GivesEachWholeNumberOfTheRangeEqually) {
    // The first bound is included and the second is not, in either direction: 5 to 2 gives 5, 4
    // and 3. Equal bounds give that number.
    const struct {
        int min, max, lowest, count;
    } cases[] = {
        {0, 4, 0, 4}, {-2, 1, -2, 3}, {7, 7, 7, 1}, {5, 2, 3, 3}, {INT_MAX - 2, INT_MAX, INT_MAX - 2, 2}};
    RandomSource random(1);
    for (const auto& [min, max, lowest, count] : cases) {
        std::map<int, int> seen;
        for (int i = 0; i < count * 2000; ++i) ++seen[random.Range(min, max)];
        EXPECT_EQ(std::ssize(seen), count) << min;
        for (int i = 0; i < count; ++i) EXPECT_NEAR(seen[lowest + i], 2000, 150) << min;
    }
}

TEST(RandomSource, SpreadsFloatsOverTheRange) {
    RandomSource random(1);
    float lowest = 9, highest = -9;
    for (int i = 0; i < 5000; ++i) {
        const float value = random.Range(-1.f, 3.f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Accepts -1 to -0.99; about 12 of 5000 draws should fall in a stretch of 0.01 out of 4.
    EXPECT_NEAR(lowest, -0.995, 0.005);
    EXPECT_NEAR(highest, 2.995, 0.005);
}

}  // namespace
}  // namespace Rungs
