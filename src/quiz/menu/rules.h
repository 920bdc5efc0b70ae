#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/text/culture.h"
#include "base/time/date_time.h"

// The rules of the menu that need no screen.
namespace Rungs {

class RandomSource;

enum class LeaderboardPeriod { Week = 1, Month, Year };

struct Standing {
    std::string name;
    std::int64_t money = 0;
};

struct Leaderboard {
    /// The player's place among the `members`.
    static constexpr int kPlayerRow = 4;

    std::array<Standing, 3> top;
    /// The rows below the top three, the richest first.
    std::vector<Standing> members;
};

/// Makes up a table of `memberRows` rows around the player's balance. It has fewer if the money runs out
/// below the player. A player with no money is not on it: a stranger takes the row.
Leaderboard DrawLeaderboard(std::int64_t balance, LeaderboardPeriod period, int memberRows,
                            RandomSource& random);

struct CalendarDay {
    int day = 0;
    bool won = false;
    /// Nothing was missed: the challenge was won, or its day has not come yet.
    bool complete = false;
    bool isToday = false;
};

/// Enough for 31 days that begin on a Saturday.
inline constexpr int kCalendarCells = 37;

/// The month of `today` in weeks that begin on Sunday, with none for the cells before and after its days.
/// `wasWon` is asked about no day after today.
std::array<std::optional<CalendarDay>, kCalendarCells> CalendarCells(
    DateTime today, const std::function<bool(DateTime)>& wasWon);

/// "33.33%": at most two decimals, with ties to even. "0%" when the total is 0.
std::string PercentageText(int part, int total, const Culture& culture);

}  // namespace Rungs
