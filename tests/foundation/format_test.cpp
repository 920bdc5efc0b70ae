/*
 * Pins down the exact text and rounding of the number, time, date, colour, hash and big integer
 * helpers. Most cases are tables of input and expected output, where neighbouring rows mark the
 * two sides of a limit or rounding rule. The first group uses the engine fixture because culture,
 * clock and log play a part, while the packing and big integer tests are plain functions without
 * it.
 */
#include "foundation/collections/hash_code.h"
#include "foundation/format/big_integer_extension.h"
#include "foundation/format/extension.h"
#include "foundation/format/nork_format.h"
#include "tests/foundation/foundation_test.h"

namespace Rungs {
namespace {

using namespace BigIntegerExtension;
using namespace Extension;
using NorkFormat::DateTimeFormat;
using Formats = FoundationTest;

TEST_F(Formats, Texts) {
    // Halves round away from zero, so -2.5 becomes -3. Short numbers keep all digits below
    // 100,000; above that, the integer 100999 is cut to 100K, but the floating-point 100500.0 is
    // rounded to 101K. 3725 seconds are 1:02:05: the short time drops the hour, while "mm:ss"
    // counts it as minutes and gives 62. 90000 seconds are 25 hours, of which the full time drops
    // the day. Base64 works on the UTF-8 bytes, two for the accented letter.
    const std::pair<std::string, const char*> cases[] = {
        {ToFullNumberString(1234567), "1,234,567"},
        {ToFullNumberString(0), "0"},
        {ToFullNumberString(-2.5), "-3"},
        {ToShortNumberString(99999), "99,999"},
        {ToShortNumberString(100999), "100K"},
        {ToShortNumberString(100500.0), "101K"},
        {ToShortNumberString(2500000), "2500K"},
        {ToShortTimeString(3725), "02:05"},
        {ToFullTimeString(3725), "1:02:05"},
        {ToFullTimeString(90000), "1:00:00"},
        {NorkFormat::FormatTime("mm:ss", 3725), "62:05"},
        {NorkFormat::FormatTime("hh:mm:ss", 3725), "01:02:05"},
        {NorkFormat::FormatMoney(1234.5f), "1234.5"},
        {NorkFormat::FormatMoney(2), "2"},
        {NorkFormat::DateTimeToString({2026, 3, 5, 14, 7, 9}, DateTimeFormat::DateAndTime),
         "05-03-2026 14:07:09"},
        {ListIntToString({1, -2, 3000}), "1,-2,3000"},
        {base64("é"), "w6k="},
        {sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(Formats, OnlyTextsForThePlayerFollowTheCulture) {
    options.locale = "de_DE";
    // The locale option is set before the restart so that the engine comes up with it.
    Restart();
    EXPECT_EQ(ToFullNumberString(1234567), "1.234.567");
    // Parsing and plain float text ignore the culture: the comma still groups and the point still
    // separates decimals, so stored values read the same everywhere.
    EXPECT_EQ(NorkFormat::FloatToString(NorkFormat::StringToFloat("1,234.5")), "1234.5");
}

TEST_F(Formats, TimeStampsCountUtcDays) {
    // 2 January 1970 was a Friday. Two minutes after 23:59 it is Saturday 00:01, which is 2 *
    // 86400 + 60 seconds after the epoch.
    const double lateOnFriday = ToJavaTimeStamp({1970, 1, 2, 23, 59});
    const double earlyOnSaturday = AddMinutes(lateOnFriday, 2);
    EXPECT_EQ(JavaTimeStampToDateTime(earlyOnSaturday), TimeStampToDateTime(2 * 86400 + 60));
    // Days are counted by midnights crossed, not by 24 hours passed, so two minutes make one day.
    // The minutes keep their sign: first argument minus second.
    EXPECT_EQ(DeltaDay(earlyOnSaturday, lateOnFriday), 1);
    EXPECT_EQ(DeltaMinute(lateOnFriday, earlyOnSaturday), -2);
    EXPECT_EQ(DeltaSecondToNextDay(lateOnFriday), 60);
    // 60 seconds to midnight, then 1:30 into the next day: 60 + 5400.
    EXPECT_EQ(DeltaSecondToNextDayinTime(lateOnFriday, 1, 30), 60 + 5400);
    EXPECT_EQ(ToDayOfWeek(earlyOnSaturday), 7);
}

TEST_F(Formats, BadInputIsRefused) {
    // A time without a date is placed on the test clock's current day, 5 March 2026.
    EXPECT_EQ(NorkFormat::StringToDateTime("14:07:09", DateTimeFormat::OnlyTime),
              DateTime(2026, 3, 5, 14, 7, 9));
    EXPECT_THROW(NorkFormat::StringToDateTime("2026-03-05", DateTimeFormat::OnlyDate), FormatError);
    EXPECT_THROW(NorkFormat::DateTimeToString({}, static_cast<DateTimeFormat>(3)), ArgumentError);
    EXPECT_THROW(NorkFormat::FormatTime("ss", 1), ArgumentError);
    // Start 2 with length 2 would need a fourth item. Start 1 with length 2 ends exactly at the
    // last one and is allowed.
    EXPECT_THROW(SubArray(std::vector{1, 2, 3}, 2, 2), ArgumentError);
    EXPECT_EQ(SubArray(std::vector{1, 2, 3}, 1, 2), (std::vector{2, 3}));

    // Both start at 1, so the tests can tell that a failed parse writes 0 instead of leaving the
    // old value. Each failure also logs one error.
    float number = 1;
    Decimal exact = 1;
    EXPECT_FALSE(NorkFormat::TryStringToFloat("x", number) || number != 0);
    EXPECT_FALSE(NorkFormat::TryStringToDecimal(std::string(40, '9'), exact) || exact != 0);
    EXPECT_EQ(log.Take(LogKind::Error, ""), 2);
}

TEST(Packing, ColoursAndHashCodesWrapInThirtyTwoBits) {
    // The bytes are alpha, red, green, blue, and 0.5 * 255 = 127.5 rounds up to 0x80. With an
    // alpha of 0x80 or more the int is negative.
    EXPECT_EQ(ToInt({1, 0.5f, 0, 1}), static_cast<int>(0xFFFF8000));
    for (const unsigned argb : {0xFF123456u, 0x80FE0001u})
        EXPECT_EQ(ToInt(ToColor(argb)), static_cast<int>(argb));
    // 33 * 1 with 2 folded in is 35. 33 * 0x40000000 is 0x840000000, whose low 32 bits are
    // 0x40000000 again, and an empty optional adds nothing.
    EXPECT_EQ(HashCode::Of(1).And(2), 35);
    EXPECT_EQ(HashCode::Of(0x40000000).And(std::optional<int>()), 0x40000000);
}

TEST(BigIntegers, AreAbbreviatedByTruncation) {
    // One decimal is kept, the rest is cut and a zero is left out: 1099 is 1.0 thousand, hence 1K,
    // and 1999 is 1.9K. After T the letters are stacked, so 10^15 is KT and 10^27 is KTT. Negative
    // numbers are written in full.
    const std::pair<const char*, const char*> cases[] = {{"0", "0"},
                                                         {"999", "999"},
                                                         {"1099", "1K"},
                                                         {"1999", "1.9K"},
                                                         {"999999", "999.9K"},
                                                         {"1000000", "1M"},
                                                         {"1250000000", "1.2B"},
                                                         {"-5000", "-5000"},
                                                         {"1234567000000000", "1.2KT"},
                                                         {"1000000000000000000", "1MT"},
                                                         {"2500000000000000000000000000", "2.5KTT"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Abbreviated(BigInt::Parse(number)), text) << number;
}

TEST(BigIntegers, AreRoundedByTheFirstDecimalAlone) {
    // Only the first decimal digit counts. 2.05 has a 0 there, so even ceil gives 2, while 2.10
    // goes up to 3. Below zero, floor and ceil both cut towards zero, and -2.50 rounds to -3.
    const struct {
        int hundredths, floor, ceil, round;
    } cases[] = {{200, 2, 2, 2}, {205, 2, 2, 2},     {210, 2, 3, 2},     {249, 2, 3, 2},
                 {250, 2, 3, 3}, {-210, -2, -2, -2}, {-250, -2, -2, -3}, {-5, 0, 0, 0}};
    const auto check = [](int number, const auto& divisor, const std::vector<BigInt>& expected) {
        EXPECT_EQ((std::vector{DivideFloor(number, divisor), DivideCeil(number, divisor),
                               DivideRound(number, divisor)}),
                  expected);
    };
    for (const auto& [number, floor, ceil, round] : cases) {
        SCOPED_TRACE(number);
        const std::vector<BigInt> expected{floor, ceil, round};
        // Decimal takes the digits and the number of places: (1, 2) is 0.01 and (1000, 1) is
        // 100.0. Multiplying by the first must agree with dividing by 100 in either type.
        const Decimal hundredth(1, 2);
        EXPECT_EQ((std::vector{MultiplyFloor(number, hundredth), MultiplyCeil(number, hundredth),
                               MultiplyRound(number, hundredth)}),
                  expected);
        check(number, BigInt(100), expected);
        check(number, Decimal(1000, 1), expected);
    }
    EXPECT_THROW(DivideCeil(1, Decimal(0)), DivideByZeroError);
}

TEST(BigIntegers, AreSplitAtThePoint) {
    const struct {
        const char* digits;
        int decimals;
        // The point goes before the last digits, padded with zeros, and trailing zeros are
        // dropped: 50 with 4 places is 0.0050, hence "0|005". The sign stays with the whole part,
        // even when that is 0.
        const char* split;
    } cases[] = {{"12340", 2, "123|4"}, {"12", 2, "0|12"}, {"50", 4, "0|005"},
                 {"100", 0, "100|"},    {"0", 1, "0|"},    {"-50", 3, "-0|05"}};
    for (const auto& [digits, decimals, split] : cases) {
        std::string whole, fraction;
        HandleNumberString(digits, decimals, whole, fraction);
        EXPECT_EQ(whole.append("|").append(fraction), split);
    }
}

}  // namespace
}  // namespace Rungs
