/*
 * Checks BigInt and Decimal mostly through tables of sums, which Apply parses, computes and hands
 * back for comparison as text. Comparing text rather than values also pins down the scale, since
 * 2.50 and 2.5 are equal as numbers. Further tests cover rounding, conversion from floating point
 * and the errors for bad text, overflow and division by zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/core/error.h"
#include "base/number/decimal.h"

namespace Rungs {
namespace {

// Any sign other than plus, minus and times means division.
template <class T>
T Apply(const char* leftText, char operation, const char* rightText) {
    const T left = T::Parse(leftText);
    const T right = T::Parse(rightText);
    return operation == '+'   ? left + right
           : operation == '-' ? left - right
           : operation == '*' ? left * right
                              : left / right;
}

struct Sum {
    const char* left;
    char operation;
    const char* right;
    const char* result;
};

TEST(BigInt, CrossesThe64BitBorderBothWays) {
    // The cases sit on the edge of 64 bits: the lowest value divided by -1 has no 64-bit result,
    // and 2^32 times -2^32 is -2^64. Division drops the fraction towards zero, so -7 / 2 is -3 and
    // not -4.
    const Sum cases[] = {{"9223372036854775807", '+', "1", "9223372036854775808"},
                         {"-9223372036854775808", '-', "1", "-9223372036854775809"},
                         {"-9223372036854775808", '/', "-1", "9223372036854775808"},
                         {"4294967296", '*', "-4294967296", "-18446744073709551616"},
                         {"-7", '/', "2", "-3"},
                         {" +0017 ", '-', "-0", "17"}};
    for (const auto& [left, operation, right, result] : cases) {
        EXPECT_EQ(Apply<BigInt>(left, operation, right).ToString(), result) << left << operation << right;
    }
    EXPECT_EQ((BigInt::Pow(2, 63) - 1).ToInt64(), INT64_MAX);
    EXPECT_EQ(BigInt(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_LT(-BigInt::Pow(10, 30), BigInt(-1));
    EXPECT_EQ(BigInt::FromDouble(-1e20).ToString(), "-100000000000000000000");
    // 10^40 lies beyond the largest float, about 3.4e38. This conversion gives infinity, whereas
    // those to integers throw.
    EXPECT_EQ(BigInt::Pow(10, 40).ToFloat(), INFINITY);
}

TEST(BigInt, RefusesWhatItCannotDo) {
    for (const char* text : {"", "-", "1.0", "0x10", "1 2", "--1"})
        EXPECT_FALSE(BigInt::TryParse(text)) << text;
    // 2^63 and 2^31 are each one more than the largest signed value of their width.
    EXPECT_THROW(BigInt::Pow(2, 63).ToInt64(), OverflowError);
    EXPECT_THROW(BigInt::Pow(2, 31).ToInt32(), OverflowError);
    EXPECT_THROW(BigInt::FromDouble(NAN), OverflowError);
    EXPECT_THROW(BigInt(1) / 0, DivideByZeroError);
}

TEST(Decimal, KeepsItsScaleAndRoundsHalfToEven) {
    // A sum keeps the larger scale and a product adds both, so 1.5 * 3.0 is 4.50. At the limit of
    // 28 decimal places halves go to the even digit: 5 units times 0.5 is 2.5 and becomes 2, while
    // 3.5 becomes 4.
    const Sum cases[] = {{"12.50", '+', "0", "12.50"},
                         {"0.1", '-', "0.35", "-0.25"},
                         {"1.5", '*', "3.0", "4.50"},
                         {"1", '/', "3", "0.3333333333333333333333333333"},
                         {"200", '/', "-3", "-66.666666666666666666666666667"},
                         {"7", '/', "2", "3.5"},
                         {"12.50", '/', "5", "2.50"},
                         {"10", '/', "0.01", "1000"},
                         {"0.0000000000000000000000000005", '*', "0.5", "0.0000000000000000000000000002"},
                         {"0.0000000000000000000000000007", '*', "0.5", "0.0000000000000000000000000004"},
                         {"79228162514264337593543950335", '+', "0.4", "79228162514264337593543950335"},
                         {" -1,234.5 ", '+', ".5", "-1234.0"}};
    for (const auto& [left, operation, right, result] : cases) {
        EXPECT_EQ(Apply<Decimal>(left, operation, right).ToString(), result) << left << operation << right;
    }
    // The second argument is the number of decimal places: 20 with one place is 2.0, and -201 with
    // two is -2.01.
    EXPECT_EQ(Decimal(20, 1), 2);
    EXPECT_LT(Decimal(-201, 2), -2);
}

TEST(Decimal, RoundsToIntegersInEveryDirection) {
    // Halves tell the modes apart: 2.5 goes to 2 by the even rule but to 3 away from zero. The
    // negative rows separate truncation from floor, as -2.5 gives -2 and -3.
    const struct {
        const char* value;
        int even, away, truncated, floor, ceiling;
    } cases[] = {{"2.5", 2, 3, 2, 2, 3},
                 {"3.5", 4, 4, 3, 3, 4},
                 {"-2.5", -2, -3, -2, -3, -2},
                 {"-2.0", -2, -2, -2, -2, -2}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        const Decimal value = Decimal::Parse(row.value);
        EXPECT_EQ(value.Round(), row.even);
        EXPECT_EQ(value.Round(0, Rounding::HalfAwayFromZero), row.away);
        EXPECT_EQ(value.ToInt32(), row.truncated);
        EXPECT_EQ(value.Floor(), row.floor);
        EXPECT_EQ(value.Ceiling(), row.ceiling);
    }
}

// A float contributes 7 significant digits and a double 15. So 16777216 becomes 16777220, and the
// tiny excess in 0.1 + 0.2 disappears. 1e-40 is too small for 28 decimal places and becomes zero.
TEST(Decimal, TakesOnlyTheSignificantDigitsOfAFloat) {
    EXPECT_EQ(Decimal::FromFloat(0.1F).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromFloat(-16777216.0F).ToString(), "-16777220");
    EXPECT_EQ(Decimal::FromDouble(0.1 + 0.2).ToString(), "0.3");
    EXPECT_EQ(Decimal::FromFloat(1e-40F), 0);
}

TEST(Decimal, RefusesWhatItCannotDo) {
    // Commas are accepted within the whole part, but not at the front or after the point. The
    // unsigned parser below takes neither commas, signs nor spaces.
    for (const char* text : {"", ".", "1e3", "1.2.3", ",1", "1.2,3"})
        EXPECT_THROW(Decimal::Parse(text), FormatError) << text;
    for (const char* text : {"-1", " 1", "1,000"}) EXPECT_FALSE(Decimal::TryParseUnsigned(text)) << text;
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), OverflowError);
    // The largest value is odd, so adding 0.5 rounds up to the even neighbour, which no longer
    // fits. Adding 0.4, as in the table above, rounds back down.
    EXPECT_THROW(Decimal::MaxValue() + Decimal(5, 1), OverflowError);
    EXPECT_THROW(Decimal::FromFloat(1e30F), OverflowError);
    EXPECT_THROW(Decimal::FromFloat(NAN), OverflowError);
    // A zero written with two decimal places is still zero as a divisor.
    EXPECT_THROW(Decimal(1) / Decimal(0, 2), DivideByZeroError);
}

}  // namespace
}  // namespace Rungs
