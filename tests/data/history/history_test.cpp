/*
 * Checks the saved history of events, kept as amounts per calendar day together with a running
 * total, and the counts of game openings. Tests write through the public functions, read back
 * through them, and look into the save where the stored form matters. Days are saved under keys
 * written as dd-MM-yyyy.
 */
#include "data/history/open_game_di.h"
#include "data/history/ue_history.h"
#include "rx/stream/subscribe_extension.h"
#include "tests/data/data_test.h"

namespace Rungs::Brask::UserEventHistorySystem::UEHistory {
namespace {

using HistoryTest = DataTest;

DateTime January(int day, int hour = 12) {
    return {2025, 1, day, hour};
}

TEST_F(HistoryTest, NamesAreNormalised) {
    std::vector<std::string> heard;
    // Events carry the names as stored: trimmed, in lower case, and with _empty for a blank
    // parameter. The two refused calls below must not be heard.
    SubscribeExtension::Subscribe(onChanged(), [&](const OnUEHChangedData& event) {
        heard.push_back(event.eventName + "/" + event.eventParameter);
    });
    PlusAmountToday(" Win ", " ", 3);
    PlusAmountToday("WIN", " Daily", 4);
    PlusAmountToday(" ", 1.F);
    PlusAmountToday(std::nullopt, 1.F);
    EXPECT_THAT(heard, testing::ElementsAre("win/_empty", "win/daily"));

    // The entries add 3, nothing and 4. The search list itself is normalised in place, and its
    // blank name logs the second of the two messages expected below.
    std::vector<UEHSearchData> search{{"Win"}, {""}, {"win ", "DAILY"}};
    EXPECT_EQ(GetTotalAmount(search), 7);
    EXPECT_EQ(search[2].parameter, "daily");
    EXPECT_EQ(log.Take("EventName cannot empty!"), 2);
    EXPECT_EQ(log.Take("EventName cannot null!"), 1);
}

TEST_F(HistoryTest, SettingADayMovesTheTotalByTheDifference) {
    PlusAmountOfDate(January(3, 0), "win", 3);
    PlusAmountOfDate(January(3, 23), "win", 4);
    PlusAmountOfDate(January(4), "win", 3);
    EXPECT_EQ(GetAmountOfDate(January(3), "win"), 7);
    // The day goes from 7 to 2, so the total falls by 5, from 10 to 5.
    SetAmountOfDate(January(3), "win", 2);
    EXPECT_EQ(GetAmountOfDate(January(3), "win"), 2);
    EXPECT_EQ(GetTotalAmount("win"), 5);
    EXPECT_EQ(GetAmountOfDate(January(9), "win"), 0);
    // HasChild looks without creating, which shows that reading a day with no entry left none
    // behind.
    EXPECT_FALSE(Saved()["userEventHistory"]["date"].HasChild("09-01-2025"));
}

TEST_F(HistoryTest, ARangeIncludesBothDaysWhateverTheHours) {
    // Each day has its own power of two, so a sum tells which days were counted: 56 can only be
    // days 3, 4 and 5.
    for (const int day : {6, 2, 3, 5, 4}) PlusAmountOfDate(January(day), "win", static_cast<float>(1 << day));
    // As text, the key 04-02-2025 falls between those of 3 and 5 January, so comparing keys
    // instead of dates would let this 1000 in.
    PlusAmountOfDate(DateTime(2025, 2, 4), "win", 1000);
    PlusAmountOfDate(January(4), "loss", 1);
    EXPECT_EQ(GetAmountInDateRange(January(3, 23), January(5, 0), "win"), 8 + 16 + 32);
    EXPECT_EQ(GetAmountInDateRange(January(4), January(4), std::vector<std::string>{"win", "loss"}), 17);
    EXPECT_EQ(GetAmountInDateRange(January(5), January(3), "win"), 0);
    // Indexing creates the node, and its name is not a date, so the range read must fail rather
    // than skip it.
    Saved()["userEventHistory"]["date"]["yesterday"];
    EXPECT_THROW(GetAmountInDateRange(January(3), January(5), "win"), FormatError);
}

TEST_F(HistoryTest, OpeningsAreCountedByCalendarDay) {
    using namespace DataSystem::OpenGame::OpenGameDI;
    EXPECT_FALSE(IsIn24hFromFirstTimeOpenGame());
    // Days counts the dates with an opening, retention the calendar days since the first: 9
    // January is the third such date but six days on. Midnight starts a new day after two hours,
    // and the 24 hours include their last second.
    const struct {
        DateTime now;
        int days, retention;
        bool in24h;
    } openings[] = {{January(3, 22), 1, 0, true},
                    {January(3, 23), 1, 0, true},
                    {January(4, 0), 2, 1, true},
                    {January(4, 22), 2, 1, true},
                    {January(4, 22).AddSeconds(1), 2, 1, false},
                    {January(9), 3, 6, false}};
    int count = 0;
    for (const auto& [now, days, retention, in24h] : openings) {
        SCOPED_TRACE(now.ToString());
        Restart();
        // The opening is dated by this clock, so it has to be set before the count goes up.
        static_cast<ManualClock&>(GetPlatform().GetClock()).SetNow(now);
        IncreaseNumberOfTimeOpenGame();
        EXPECT_EQ(NumberOfTimeOpenGame(), ++count);
        EXPECT_EQ(NumberOfDayOpenGame(), days);
        EXPECT_EQ(GetRetention(), retention);
        EXPECT_EQ(IsIn24hFromFirstTimeOpenGame(), in24h);
    }
    EXPECT_EQ(Saved()["openGame"]["firstTimeOpenGame"].GetString(), "03-01-2025 22:00:00");
}

}  // namespace
}  // namespace Rungs::Brask::UserEventHistorySystem::UEHistory
