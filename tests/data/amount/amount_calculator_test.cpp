/*
 * Checks arithmetic on amounts held as a long, a decimal or a big integer. Most cases go through
 * an item value, whose stored representation selects the calculator and is kept in the result; the
 * last ones call the calculators directly, to reach missing amounts and mismatched types. The
 * representations round differently, so an expected value holds just for the type on the left.
 */
#include "data/amount/amount_calculator.h"

#include "data/item/game_item_data.h"
#include "tests/data/data_test.h"

namespace Rungs::GameItemSystem {
namespace {

Amount Dec(const char* text) {
    return Decimal::Parse(text);
}

Amount Big(const char* text) {
    return BigInt::Parse(text);
}

/// Through an item value, which picks the calculator by the representation of `a`.
Amount Calculate(const Amount& a, char operation, const Amount& operand,
                 RoundType round = RoundType::Default) {
    // The item takes its type from the left side, so the operand's type must not change the
    // result's. Rounding matters for products and quotients alone; sums and differences take no
    // round type.
    GameItemData data(a.Type());
    data.SetAmount(a);
    if (operation == '+') data.PlusAmount(operand);
    if (operation == '-') data.MinusAmount(operand);
    if (operation == '*') data.MultiAmount(operand, round);
    if (operation == '/') data.DivideAmount(operand, round);
    // Equality compares values across representations, as a decimal result is matched against a
    // plain 4 below, so the type needs its own check.
    EXPECT_EQ(data.AmountObj()->Type(), a.Type());
    return *data.AmountObj();
}

TEST(AmountCalculator, RoundsInEveryRepresentation) {
    // By default a long rounds halves to even (5 / 2 gives 2, 7 / 2 gives 4), a big integer takes
    // 2.5 to 3, and a decimal keeps its fraction. Down goes towards negative infinity: -2.5
    // becomes -3. Up is not a plain ceiling for a big integer times a decimal: 41 * 0.05 is 2.05
    // and gives 2 in all three modes.
    const struct {
        Amount a;
        char operation;
        Amount operand, byDefault, down, up;
    } cases[] = {
        {5, '*', 3, 15, 15, 15},
        {5, '*', Big("3"), 15, 15, 15},
        {5, '*', Dec("0.5"), 2, 2, 3},
        {-5, '*', Dec("0.5"), -2, -3, -2},
        {7, '/', 2, 4, 3, 4},
        {5, '/', Big("2"), 2, 2, 3},
        {-7, '/', Dec("2"), -4, -4, -3},
        {Dec("1.5"), '*', 3, Dec("4.5"), 4, 5},
        {Dec("1.5"), '*', Big("-3"), Dec("-4.5"), -5, -4},
        {Dec("1.5"), '*', Dec("1.5"), Dec("2.25"), 2, 3},
        {Dec("1"), '/', 8, Dec("0.125"), 0, 1},
        {Dec("4.5"), '/', Dec("0.4"), Dec("11.25"), 11, 12},
        {Big("5"), '*', Dec("0.5"), 3, 2, 3},
        {Big("41"), '*', Dec("0.05"), 2, 2, 2},
        {Big("5"), '/', 2, 3, 2, 3},
        {Big("21"), '/', Big("10"), 2, 2, 3},
        {Big("1"), '/', Dec("0.3"), 3, 3, 4},
        {Big("9223372036854775807"), '*', 2, Big("18446744073709551614"), Big("18446744073709551614"),
         Big("18446744073709551614")},
    };
    for (const auto& [a, operation, operand, byDefault, down, up] : cases) {
        SCOPED_TRACE(testing::PrintToString(a) + operation + testing::PrintToString(operand));
        EXPECT_EQ(Calculate(a, operation, operand, RoundType::Default), byDefault);
        EXPECT_EQ(Calculate(a, operation, operand, RoundType::Down), down);
        EXPECT_EQ(Calculate(a, operation, operand, RoundType::Up), up);
    }
}

TEST(AmountCalculator, EachRepresentationTreatsAFractionItsOwnWay) {
    // A long works with the fraction and cuts the result: 10 - 0.9 is 9.1, hence 9. A big integer
    // drops the operand's fraction first, so the same sum leaves 10.
    EXPECT_EQ(Calculate(10, '+', Dec("0.9")), 10);
    EXPECT_EQ(Calculate(10, '-', Dec("0.9")), 9);
    EXPECT_EQ(Calculate(Big("10"), '-', Dec("0.9")), 10);
    EXPECT_EQ(Calculate(Dec("10"), '-', Dec("0.9")), Dec("9.1"));
    // The operand alone does not fit a long, but the sum does, so the range may be checked only on
    // the result.
    EXPECT_EQ(Calculate(-1, '+', Big("9223372036854775808")), INT64_MAX);
}

TEST(AmountCalculator, RefusesWhatHasNoResult) {
    EXPECT_THROW(Calculate(INT64_MAX, '+', 1), OverflowError);
    EXPECT_THROW(Calculate(INT64_MIN, '-', 1), OverflowError);
    EXPECT_THROW(Calculate(INT64_MAX, '*', 2), OverflowError);
    // The quotient would be 2^63, one more than a long can hold.
    EXPECT_THROW(Calculate(INT64_MIN, '/', -1), OverflowError);
    EXPECT_THROW(Calculate(Dec("1"), '+', BigInt::Pow(10, 29)), OverflowError);
    for (const Amount& a : {Amount(1), Dec("1"), Big("1")}) {
        EXPECT_THROW(Calculate(a, '/', 0), DivideByZeroError);
        EXPECT_THAT([&] { Calculate(a, '*', Dec("2"), RoundType{7}); },
                    ThrowsText("Not support round type: 7"));
    }
    // Two longs multiply without rounding, so an unknown round type goes unnoticed here.
    EXPECT_EQ(Calculate(3, '*', 2, RoundType{7}), 6);

    using Long = AmountCalculator_Long;
    EXPECT_THAT([] { Long::Unboxing({}, AmountType::Undefined); }, ThrowsText("Amount type is undefined"));
    EXPECT_THAT([] { Long::Boxing(1, AmountType{9}); }, ThrowsText("Not support amountType: 9"));
    // The left side must already have the calculator's representation; it is not converted.
    EXPECT_THROW(Long::PlusObj(Dec("1"), 1), InvalidCastError);
}

TEST(AmountCalculator, AMissingAmountCountsAsZero) {
    constexpr RoundType kRound = RoundType::Up;
    EXPECT_EQ(AmountCalculator_Long::Unboxing({}, AmountType::Long), 0);
    // 0 - 2.9 is -2.9, and the cut goes towards zero.
    EXPECT_EQ(AmountCalculator_Long::MinusObj({}, Dec("2.9")), -2);
    EXPECT_EQ(AmountCalculator_Decimal::MultiObj({}, 3, kRound), 0);
    // A missing amount over a whole zero is 0 for longs and big integers, whereas a decimal
    // calculator, or a decimal zero as divisor, raises an error.
    EXPECT_EQ(AmountCalculator_Long::DivideObj({}, 0, kRound), 0);
    EXPECT_EQ(AmountCalculator_BigInt::DivideObj({}, 0, kRound), 0);
    EXPECT_THROW(AmountCalculator_Decimal::DivideObj({}, 0, kRound), OverflowError);
    EXPECT_THROW(AmountCalculator_Long::DivideObj({}, Dec("0"), kRound), DivideByZeroError);
}

}  // namespace
}  // namespace Rungs::GameItemSystem
