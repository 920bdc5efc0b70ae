/*
 * Checks what the notification manager schedules when it is built and when it is asked by name,
 * through the channels of a fake notification service, and how it picks hours.
 */
#include "services/notifications/notification_mgr.h"

#include "platform/device/notification_service.h"
#include "tests/services/services_test.h"

namespace Rungs {
namespace {

using NotificationTest = ServicesTest;

TEST_F(NotificationTest, SchedulesOneDailyInvitationThisEvening) {
    std::set<DateTime> times;
    std::set<std::string> texts;
    for (int launch = 0; launch < 100; ++launch) {
        const NotificationMgr scheduler(true, {});
        const auto& [channel, sent] = GetPlatform().FakeNotifications().Channels().at("daily_notify");
        // The fake service outlives each manager, so a count of one also shows that invitations
        // from earlier launches do not pile up.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(channel.importance, NotificationImportance::High);
        EXPECT_EQ(sent[0].repeatInterval, TimeSpan(TimeSpan::kTicksPerDay));
        times.insert(sent[0].fireTime);
        texts.insert(sent[0].text);
    }
    const auto at = [](int hour) { return Now().Date().AddHours(hour); };
    EXPECT_EQ(times, (std::set{at(18), at(19), at(20), at(21)}));
    EXPECT_EQ(texts.size(), 5u);
}

TEST_F(NotificationTest, IgnoresATakenIdentifierAndAnImpossibleHour) {
    NotificationMgr scheduler(false, {});
    EXPECT_TRUE(GetPlatform().FakeNotifications().Channels().empty());
    scheduler.OnAddContentNotifi("morning", 6);
    // The first entry keeps the name: the notification below fires at 6, not 7.
    scheduler.OnAddContentNotifi("morning", 7);
    scheduler.OnAddContentNotifi("never", 24);
    scheduler.SendNotify("morning");
    EXPECT_EQ(GetPlatform().FakeNotifications().Channels().at("morning").sent.at(0).fireTime,
              Now().Date().AddHours(6));
    EXPECT_THROW(scheduler.SendNotify("never"), KeyNotFoundError);
}

TEST(NotificationHours, AreChosenAroundTheBusiestOne) {
    // The rows sit on both sides of each change: 11 gives one hour and 12 gives two, 16 gives two
    // and 17 gives one.
    const std::pair<int, std::vector<int>> cases[] = {
        {11, {15}}, {12, {10, 16}}, {14, {11, 17}}, {16, {12, 18}}, {17, {12}}};
    for (const auto& [hour, hours] : cases) EXPECT_EQ(NotificationMgr::OnFlexibleTime(hour), hours) << hour;
    // Hours 3 and 2 tie at 9, and 3 wins.
    EXPECT_EQ(NotificationMgr::OnSortTime({{1, 5}, {3, 9}, {2, 9}}), 3);
}

}  // namespace
}  // namespace Rungs
