/*
 * Runs OrderedMap through thousands of random changes beside a plain vector of pairs, which is
 * searched from the front and keeps insertion order, and demands equal contents after every step.
 * A second test covers the errors for repeated and absent keys.
 */
#include "base/collections/ordered_map.h"

#include <gtest/gtest.h>

#include <random>

namespace Rungs {
namespace {

TEST(OrderedMap, AgreesWithAPlainList) {
    // Five keys make nearly every step hit an existing entry, while 300 let the map grow. The key
    // count is also the seed, so a failure can be repeated.
    for (const unsigned keyCount : {5U, 40U, 300U}) {
        std::mt19937 random(keyCount);
        OrderedMap<std::string, int> map;
        std::vector<std::pair<std::string, int>> model;
        for (int step = 0; step < 3000; ++step) {
            const std::string key = std::to_string(random() % keyCount);
            const auto found = std::ranges::find(model, key, &std::pair<std::string, int>::first);
            ASSERT_EQ(map.Contains(key), found != model.end());
            if (random() % 3 == 0) {
                ASSERT_EQ(map.Remove(key), found != model.end());
                if (found != model.end()) model.erase(found);
            } else {
                // Setting a key that exists must keep its place; only a new key goes to the end.
                map.Set(key, step);
                (found != model.end() ? *found : model.emplace_back(key, 0)).second = step;
            }
            // Compacting must change neither the order nor the contents, which the comparison
            // below checks.
            if (step % 97 == 0) map.Compact();
            ASSERT_TRUE(std::ranges::equal(map, model)) << keyCount << " keys, step " << step;
            ASSERT_TRUE(model.empty() || map.EntryAt(model.size() / 2) == model[model.size() / 2]);
        }
    }
}

TEST(OrderedMap, ReportsMissingAndRepeatedKeys) {
    OrderedMap<int, int> map{{1, 10}};
    EXPECT_THROW(map.Add(1, 11), DuplicateKeyError);
    EXPECT_THROW(map.At(2), KeyNotFoundError);
    EXPECT_THROW(map.EntryAt(1), IndexError);
    EXPECT_EQ(map.At(1), 10);
}

}  // namespace
}  // namespace Rungs
