/*
 * Checks a dictionary that is stored as two parallel lists of keys and values, both in how it is
 * rebuilt from JSON and in how it answers wrong use.
 */
#include "foundation/collections/serializable_dictionary.h"
#include "tests/foundation/foundation_test.h"

namespace Rungs {
namespace {

using Numbers = SerializableDictionaryBase<int, int>;
using Pairs = std::vector<Numbers::Pair>;
using Dictionary = FoundationTest;

TEST_F(Dictionary, IsRebuiltOnlyFromBothLists) {
    // A repeated key keeps its first place and takes its last value, a key without a value gets 0,
    // and surplus values are dropped. If either list is absent or null, the earlier content stays.
    const struct {
        const char* json;
        Pairs content;
    } cases[] = {{R"({"_keys": [1, 2, 1], "_values": [10, 20, 30]})", {{1, 30}, {2, 20}}},
                 {R"({"_keys": [3, 2], "_values": [10]})", {{3, 10}, {2, 0}}},
                 {R"({"_keys": [1], "_values": [10, 20]})", {{1, 10}}},
                 {R"({"_keys": [], "_values": []})", {}},
                 {R"({"_keys": [1]})", {{9, 9}}},
                 {R"({"_keys": null, "_values": null})", {{9, 9}}}};
    for (const auto& [json, content] : cases) {
        Numbers numbers, copy;
        numbers.Add(9, 9);
        FillFromJson(numbers, json, "test");
        // Writing the result out and reading it into an empty dictionary must give the same pairs
        // in the same order.
        FillFromJson(copy, FieldsToJson(numbers), "copy");
        EXPECT_EQ(Pairs(numbers.begin(), numbers.end()), content) << json;
        EXPECT_EQ(Pairs(copy.begin(), copy.end()), content) << json;
    }
}

TEST_F(Dictionary, RefusesWhatADictionaryRefuses) {
    Numbers numbers;
    int value = 5;
    EXPECT_THROW(numbers[1], KeyNotFoundError);
    // A failed lookup also resets the output, so the 5 does not survive.
    EXPECT_FALSE(numbers.TryGetValue(1, value) || value != 0);
    numbers.Set(1, 10);
    EXPECT_THROW(numbers.Add(1, 11), DuplicateKeyError);

    Pairs array(2);
    // One pair does not fit behind the last element of an array of two.
    EXPECT_THROW(numbers.CopyTo(array, 2), ArgumentError);
    numbers.CopyTo(array, 1);
    // A pair is removed only if its value matches as well as its key.
    EXPECT_FALSE(numbers.Remove({1, 11}));
    EXPECT_TRUE(numbers.Remove(array[1]));
}

}  // namespace
}  // namespace Rungs
