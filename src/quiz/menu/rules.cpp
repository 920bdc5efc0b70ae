/*
 * Works out the contents of the leaderboard, the calendar month and the percentage text as plain
 * values. The random source, the current day and the test for a won day are passed in, so the
 * functions keep no state between calls.
 */
#include "quiz/menu/rules.h"

#include <algorithm>
#include <cmath>

#include "base/text/format.h"
#include "platform/random_source.h"

namespace Rungs {
namespace {

constexpr std::int64_t kMoneyStep = 100;
constexpr std::int64_t kStrangersMoney = 1000;
/// How far the top three are ahead of the player, for each period.
constexpr std::array<std::int64_t, 3> kLeads = {100'000, 1'523'700, 13'452'600};

/// A number of money steps; `below` is never drawn.
struct Steps {
    int least, below;
};
// In steps of 100, the first place gets 4000 to 4900 on top of the shared base, the second 3000 to
// 3900 and the third 1000 to 2900. The ranges do not overlap, so the top three come out in order
// without sorting.
constexpr std::array<Steps, 3> kTopSteps = {{{40, 50}, {30, 40}, {10, 30}}};
constexpr Steps kRowSteps = {1, 20};

std::string DrawName(RandomSource& random) {
    return "Player" + std::to_string(random.Range(10'000, 99'999));
}

std::int64_t DrawMoney(Steps steps, RandomSource& random) {
    return kMoneyStep * random.Range(steps.least, steps.below);
}

}  // namespace

Leaderboard DrawLeaderboard(std::int64_t balance, LeaderboardPeriod period, int memberRows,
                            RandomSource& random) {
    Leaderboard board;
    // Periods count from 1, the leads from 0. A value outside the enum makes at() throw.
    const std::int64_t base = balance + kLeads.at(static_cast<int>(period) - 1);
    for (std::size_t place = 0; place < board.top.size(); ++place)
        board.top[place] = {DrawName(random), base + DrawMoney(kTopSteps[place], random)};

    std::vector<Standing>& rows = board.members;
    // The rows are built upwards from the player, who is pushed first. Four richer rivals follow,
    // each 100 to 1900 ahead of the one before.
    rows.push_back(balance != 0 ? Standing{"You", balance} : Standing{DrawName(random), kStrangersMoney});
    while (std::ssize(rows) <= Leaderboard::kPlayerRow)
        rows.push_back({DrawName(random), rows.back().money + DrawMoney(kRowSteps, random)});
    // Puts the richest first, which moves the player from index 0 to kPlayerRow.
    std::ranges::reverse(rows);

    // Goes down from the balance, not from the stranger's money. With a balance of 250, draws of
    // 100 and 200 give one row of 150 and then stop at -50.
    for (std::int64_t money = balance; std::ssize(rows) < memberRows;) {
        money -= DrawMoney(kRowSteps, random);
        if (money <= 0) break;
        rows.push_back({DrawName(random), money});
    }
    return board;
}

std::array<std::optional<CalendarDay>, kCalendarCells> CalendarCells(
    DateTime today, const std::function<bool(DateTime)>& wasWon) {
    const int year = today.Year(), month = today.Month();
    // Sunday is 0. A month that begins on a Wednesday has its day 1 in cell 3 and its day 31 in
    // cell 33.
    const int firstCell = static_cast<int>(DateTime(year, month, 1).GetDayOfWeek());
    std::array<std::optional<CalendarDay>, kCalendarCells> cells;
    for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
        const bool toCome = day > today.Day();
        const bool won = !toCome && wasWon(DateTime(year, month, day));
        cells[firstCell + day - 1] = {
            .day = day, .won = won, .complete = won || toCome, .isToday = day == today.Day()};
    }
    return cells;
}

std::string PercentageText(int part, int total, const Culture& culture) {
    if (total == 0) return "0%";
    const float percent = static_cast<float>(part) * 100 / static_cast<float>(total);
    return FormatValue(std::nearbyint(double{percent} * 100) / 100, {}, culture) + "%";
}

}  // namespace Rungs
