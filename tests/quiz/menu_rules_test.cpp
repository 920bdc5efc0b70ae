/*
 * Checks the menu's rules as plain functions, without an engine: the drawn leaderboard, the cells
 * of a calendar month and the text of a percentage. The random rules get a RandomSource with a
 * fixed seed and are drawn many times. Their results are gathered in sets, so that a value which
 * should not occur and one which never occurs both fail.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/random_source.h"
#include "quiz/menu/rules.h"

namespace Rungs {
namespace {

using testing::ElementsAre;

// Both ends are included: Hundreds(10, 12) is {1000, 1100, 1200}.
std::set<std::int64_t> Hundreds(int first, int last) {
    std::set<std::int64_t> values;
    for (int i = first; i <= last; ++i) values.insert(100 * i);
    return values;
}

TEST(Leaderboard, RivalsStandAtEveryAllowedDistanceAndNoOther) {
    const struct {
        LeaderboardPeriod period;
        // The second balance is the largest 32-bit integer and the third lies beyond that range,
        // so the sums have to be made in 64 bits.
        std::int64_t balance, lead;
    } cases[] = {{LeaderboardPeriod::Week, 50'000, 100'000},
                 {LeaderboardPeriod::Month, 2'147'483'647, 1'523'700},
                 {LeaderboardPeriod::Year, 9'000'000'000, 13'452'600}};
    RandomSource random(1);
    for (const auto& [period, balance, lead] : cases) {
        SCOPED_TRACE(balance);
        std::array<std::set<std::int64_t>, 3> ahead;
        std::set<std::int64_t> gaps;
        for (int draw = 0; draw < 500; ++draw) {
            const auto [top, members] = DrawLeaderboard(balance, period, 7, random);
            ASSERT_EQ(members.size(), 7u);
            ASSERT_EQ(members[4].name, "You");
            ASSERT_EQ(members[4].money, balance);
            // What remains after the balance and the period's lead is the random part. Its three
            // ranges do not overlap, so the top places cannot tie or change order.
            for (int place = 0; place < 3; ++place) ahead[place].insert(top[place].money - balance - lead);
            for (int row = 1; row < 7; ++row) gaps.insert(members[row - 1].money - members[row].money);
        }
        EXPECT_THAT(ahead, ElementsAre(Hundreds(40, 49), Hundreds(30, 39), Hundreds(10, 29)));
        EXPECT_EQ(gaps, Hundreds(1, 19));
    }
}

TEST(Leaderboard, EndsWhereTheMoneyRunsOutAndLeavesOutAPlayerWithNone) {
    RandomSource random(1);
    // A gap is at least 100, so nobody below a balance of 100 would have money left. The list ends
    // with the player in fifth place.
    for (int draw = 0; draw < 100; ++draw)
        ASSERT_EQ(DrawLeaderboard(100, LeaderboardPeriod::Week, 7, random).members.size(), 5u);

    const auto members = DrawLeaderboard(0, LeaderboardPeriod::Week, 7, random).members;
    // At a balance of 0 the player is left out and a rival with 1000 closes the list in that
    // place.
    ASSERT_EQ(members.size(), 5u);
    EXPECT_THAT(members[4].name, testing::MatchesRegex("Player[1-9][0-9]{4}"));
    EXPECT_EQ(members[4].money, 1000);
    EXPECT_GT(members[3].money, 1000);
}

TEST(CalendarCells, PlaceTheMonthByItsFirstWeekdayAndMissOnlyDaysThatHaveCome) {
    // A dot is no day, w is won, x missed and o still to come; today is a capital. Every fifth day was won.
    const struct {
        DateTime today;
        // Weeks start on Sunday and there are 37 cells, just enough for 31 days after six blanks.
        // The first month begins on a Saturday and fills them, the second begins on a Sunday and
        // leaves nine at the end, and the third has a leap day.
        const char* cells;
    } cases[] = {{{2026, 8, 31, 23, 59}, "......xxxxwxxxxwxxxxwxxxxwxxxxwxxxxwX"},
                 {{2026, 2, 1}, "Xooooooooooooooooooooooooooo........."},
                 {{2028, 2, 10}, "..xxxxwxxxxWooooooooooooooooooo......"}};
    for (const auto& [today, expected] : cases) {
        std::string drawn;
        int day = 0;
        for (const auto& cell : CalendarCells(today, [](DateTime date) { return date.Day() % 5 == 0; })) {
            if (!cell) {
                drawn += '.';
                continue;
            }
            EXPECT_EQ(cell->day, ++day);
            // The two flags add up to the letter's index: neither is x, one is o, both are w. A
            // day still to come is o even if the callback calls it won, such as the 15th in the
            // last case.
            drawn += (cell->isToday ? "XOW" : "xow")[cell->complete + cell->won];
        }
        EXPECT_EQ(drawn, expected) << today.ToString();
    }
}

TEST(PercentageText, RoundsToTwoDecimalsWithTiesToEven) {
    const struct {
        int part, total;
        const char* locale;
        const char* text;
    } cases[] = {{0, 0, "en_US", "0%"},     {1, 3, "en_US", "33.33%"},
                 {2, 3, "en_US", "66.67%"}, {1, 8, "en_US", "12.5%"},
                 {1, 8, "de_DE", "12,5%"},  {1, 32, "en_US", "3.12%"},
                 {3, 32, "en_US", "9.38%"}, {30'000'000, 30'000'000, "en_US", "100%"}};
    for (const auto& [part, total, locale, text] : cases)
        EXPECT_EQ(PercentageText(part, total, Culture::FromLocale(locale)), text) << part << " of " << total;
}

}  // namespace
}  // namespace Rungs
