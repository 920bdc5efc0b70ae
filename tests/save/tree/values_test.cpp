/*
 * Checks how node values convert, compare and behave as list elements. Reads across number kinds
 * are compared as text, so that values and errors fit into one table. Dates are stored as text
 * without fractions of a second, which decides what their list searches can match. The list tests
 * run one shared routine over several element types, on a database as well as on a node.
 */
#include <cmath>

#include "tests/save/save_test.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

using ValuesTest = SaveTest;

// Overflow gets a fixed word, other errors their message. Handlers are tried in order, so the one
// for overflow comes first.
std::string Outcome(const std::function<FormatArg()>& read) try {
    return FormatValue(read());
} catch (const OverflowError&) {
    return "overflow";
} catch (const Error& error) {
    return error.what();
}

// Whole numbers are cut towards zero, so -2.9 gives -2. A boolean follows the int: 0.5 becomes 0
// and so False, and 2^32 has 32 empty low bits and reads False as well. What exceeds a long
// overflows for all three, but 10^39 as a float gives Infinity. Text is not parsed, not even "12".
TEST_F(ValuesTest, NumbersConvertToEveryKind) {
    using Row = std::array<std::string, 6>;
    const auto all = [](const char* text) { return Row{text, text, text, text, text, text}; };
    // As a boolean, an int, a long, a float, a decimal and a big integer.
    const std::pair<void (*)(SGNode), Row> cases[] = {
        {[](SGNode n) { n.SetBool(true); }, {"True", "1", "1", "1", "1", "1"}},
        {[](SGNode n) { n.SetFloat(-2.9F); }, {"True", "-2", "-2", "-2.9", "-2.9", "-2"}},
        {[](SGNode n) { n.SetFloat(0.5F); }, {"False", "0", "0", "0.5", "0.5", "0"}},
        {[](SGNode n) { n.SetFloat(NAN); }, {"False", "0", "0", "NaN", "overflow", "overflow"}},
        {[](SGNode n) { n.SetLong(1LL << 32); },
         {"False", "0", "4294967296", "4294967300", "4294967296", "4294967296"}},
        {[](SGNode n) { n.SetDecimal(Decimal(275, 2)); }, {"True", "2", "2", "2.75", "2.75", "2"}},
        {[](SGNode n) { n.SetDecimal(Decimal(1, -20)); },
         {"overflow", "overflow", "overflow", "1E+20", "100000000000000000000", "100000000000000000000"}},
        {[](SGNode n) { n.SetBigInt(BigInt::Pow(10, 39)); },
         {"overflow", "overflow", "overflow", "Infinity", "overflow", "1" + std::string(39, '0')}},
        {[](SGNode n) { n.SetString("12"); }, all("Node value is not number")},
        {[](SGNode n) { n["child"]; }, all("Node value is not primitive")},
    };
    const SGNode node = Open()["node"];
    for (const auto& [set, expected] : cases) {
        set(node);
        const Row read = {
            Outcome([&] { return node.GetBool(); }),    Outcome([&] { return node.GetInt(); }),
            Outcome([&] { return node.GetLong(); }),    Outcome([&] { return node.GetFloat(); }),
            Outcome([&] { return node.GetDecimal(); }), Outcome([&] { return node.GetBigInt(); })};
        EXPECT_EQ(read, expected);
    }
    // The last row left an object, and a default does not cover a value of the wrong kind.
    EXPECT_FAILS(node.GetString("default"), "Node value is not string");
}

TEST_F(ValuesTest, EachKindOfDateReadsAllThreeForms) {
    // The 750 milliseconds show that each form drops fractions of a second. A time alone is read
    // back with the current day, a date alone as midnight.
    const DateTime moment = DateTime(2023, 12, 31, 23, 59, 58).AddMilliseconds(750);
    const struct {
        void (SGNode::*set)(DateTime) const;
        const char* text;
        DateTime read;
    } cases[] = {{&SGNode::SetDateTime, "31-12-2023 23:59:58", {2023, 12, 31, 23, 59, 58}},
                 {&SGNode::SetDate, "31-12-2023", {2023, 12, 31}},
                 {&SGNode::SetTime, "23:59:58", options.now.Date() + TimeSpan(23, 59, 58)}};
    const SGNode node = Open()["node"];
    // A node without a value returns the default untouched, including its time of day.
    EXPECT_EQ(node.GetDate(moment), moment);
    for (const auto& [set, text, read] : cases) {
        (node.*set)(moment);
        EXPECT_EQ(node.GetString(), text);
        EXPECT_EQ(node.GetDateTime(), read) << text;
        EXPECT_EQ(node.GetDate(), read.Date()) << text;
        // Fails for the date form alone, whose time of day is 0:00 and not 23:59:58.
        EXPECT_EQ(node.EqualsTime(moment), read.Hour() == 23) << text;
    }
    node.SetString("2023-12-31");
    EXPECT_FAILS(node.GetTime(), "String was not recognized as a valid DateTime.");
}

// Starts by emptying the list, so one list can serve several types. Of three equal elements,
// deleting by value removes one and deleting by condition the other two, which leaves second
// alone. The two values must differ by more than the comparison tolerates.
template <class T>
void CheckList(const auto& list, const T& first, const T& second) {
    SCOPED_TRACE(FormatValue(first));
    list.DeleteAllChild();
    list.AddChildValueRange(std::vector{first, first, first});
    EXPECT_FALSE(list.HasChildValue(second) || list.DeleteChildValue(second));
    const std::string key = list.AddChildValue(second).Key();

    T value{};
    EXPECT_TRUE(list.TryGetChildValue(key, value) && value == second);
    // A missing key returns false but still fills in the given default.
    EXPECT_TRUE(!list.TryGetChildValue("missing", first, value) && value == first);
    EXPECT_TRUE(list.DeleteChildValue(first) && list.HasChildValue(first));
    EXPECT_EQ(list.DeleteAllChildValue([&](const T& element) { return element == first; }), 2);
    EXPECT_EQ(list.ChildCount(), 1);
}

TEST_F(ValuesTest, ListsOfEveryKindAddFindAndDelete) {
    const Database database = Open();
    CheckList<std::string>(database, "a", "b");
    CheckList(database, 1, 2);
    // These two floats must count as different, while 1000.0005 below must match 1000. The
    // tolerance near 1000 therefore lies between 0.0005 and 0.002.
    CheckList(database["list"], 1000.0F, 1000.002F);
    CheckList<std::int64_t>(database["list"], 1LL << 40, 0);
    CheckList(database["list"], Decimal(20, 1), Decimal(21, 1));
    CheckList(database["list"], true, false);
    // A boolean in a list is stored as an Int of 1 or 0.
    EXPECT_EQ(database["list"].AddChildValue(true).GetNodeType(), NodeType::Int);
    database["list"].AddChildValue(1000.0F);
    EXPECT_TRUE(database["list"].HasChildValue(1000.0005F));
}

TEST_F(ValuesTest, OnlyTextKindsPassOverForeignChildren) {
    const SGNode list = Open()["list"];
    list["undefined"];
    list.AddChildValue(7);
    list.AddChildValue("text");
    // The child without a value counts as 0.
    EXPECT_TRUE(list.HasChildValue(0));
    // The search meets the 7 before the text and fails there, whereas deleting by text further
    // down passes over it.
    EXPECT_FAILS(list.HasChildValue("text"), "Node value is not string");
    EXPECT_FAILS(list.DeleteAllChildValue([](int) { return true; }), "Node value is not number");
    // The condition accepted the earlier children before the text made the call fail, yet nothing
    // is gone: deletion waits until all values are read.
    EXPECT_EQ(list.ChildCount(), 3);
    EXPECT_FALSE(list.DeleteChildValue(""));
    EXPECT_TRUE(list.DeleteChildValue("text"));
}

TEST_F(ValuesTest, DateListsCompareWhatTheyStore) {
    const Database database = Open();
    const DateTime afternoon(2024, 5, 6, 15, 0, 1);
    database["moments"].AddChildValueRange_DateTime({afternoon});
    EXPECT_TRUE(database["moments"].HasChildValue_DateTime(afternoon));
    // The argument is compared in full, so one tick more than the stored second is already a
    // different moment.
    EXPECT_FALSE(database["moments"].DeleteChildValue_DateTime(afternoon.AddTicks(1)));

    database["days"].AddChildValue_Date(afternoon);
    // The list holds midnight of that day. The search compares the full moment and misses it,
    // while the deletion compares the date and finds it.
    EXPECT_FALSE(database["days"].HasChildValue_Date(afternoon));
    EXPECT_TRUE(database["days"].DeleteChildValue_Date(afternoon));

    database["times"].AddChildValue_Time(afternoon);
    // Times match by time of day down to the second; the other day and the extra tick do not
    // count.
    EXPECT_TRUE(database["times"].HasChildValue_Time(afternoon.AddDays(400).AddTicks(1)));
    database.AddChildValue_Time(afternoon);
    // The other children of the database are lists, which a condition on dates passes over.
    EXPECT_EQ(database.DeleteAllChildValue([](DateTime time) { return time.Hour() == 15; }), 1);
}

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
