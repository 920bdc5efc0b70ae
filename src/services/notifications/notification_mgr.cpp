/*
 * Builds the daily entry from the text asset and hands it to the platform's notification service.
 * The constructor does the whole job: it loads the texts, fills the list, then sends each entry on
 * a channel named after its identifier. The texts must come first, because every entry copies its
 * title and one random line from them.
 */
#include "services/notifications/notification_mgr.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/environment.h"
#include "engine/stored/fields.h"
#include "platform/device/notification_service.h"
#include "services/ignore_errors.h"

namespace Rungs {
namespace {

constexpr int kEarliestHour = 18, kLatestHour = 21;
constexpr int kBadgeNumber = 11;

}  // namespace

void NotificationTexts::Fields(FieldList& fields) {
    fields("title", title);
    fields("content", content);
}

NotificationMgr::NotificationMgr(bool isDefault, const HourCounts& timeNoti)
    : texts(Assets::Require<NotificationTexts>("Notifications/Daily")) {
    LoadContentNotify(isDefault, timeNoti);
    for (const auto& [id, entry] : listNotifies) SendAndroidNotification(id);
}

void NotificationMgr::LoadContentNotify(bool isDefault, const HourCounts&) {
    listNotifies.Clear();
    // The upper bound of `Range` is exclusive, so the 1 added lets 21 be drawn.
    if (isDefault) OnAddContentNotifi(ID_NOTIFICATION_DAILY, Random().Range(kEarliestHour, kLatestHour + 1));
}

void NotificationMgr::OnAddContentNotifi(const std::string& idNotifi, int timeNoti) {
    ContentNotification entry;
    entry.id = idNotifi;
    entry.title = texts->title;
    entry.content = texts->content[Random().Range(0, static_cast<int>(texts->content.size()))];
    entry.time_hours = timeNoti;
    entry.intervalTime = TimeSpan(TimeSpan::kTicksPerDay);
    // An hour outside the day makes the `DateTime` throw, and a taken identifier makes `Add`
    // throw. Either way the list stays as it was.
    IgnoreErrors([&] {
        const DateTime today = Now();
        // Always today's date: at 20:00, an entry for 18 gets a time two hours past, and the daily
        // interval gives the later showings.
        entry.timePushAndroid =
            DateTime(today.Year(), today.Month(), today.Day(), timeNoti, 0, 0, DateTimeKind::Local);
        listNotifies.Add(idNotifi, std::move(entry));
    });
}

void NotificationMgr::SendAndroidNotification(const std::string& idNotify) const {
    // Must come before `Send`, since remaking the channel drops what was sent on it. It also
    // precedes the look-up, so an identifier without an entry has its channel remade before the
    // error.
    RegisterAndroidNorification(idNotify);
    const ContentNotification& entry = listNotifies.At(idNotify);
    const LocalNotification notification{.number = kBadgeNumber,
                                         .title = entry.title,
                                         .text = entry.content,
                                         .fireTime = entry.timePushAndroid,
                                         .repeatInterval = entry.intervalTime,
                                         .smallIcon = "icon_0",
                                         .largeIcon = "icon_1"};
    CurrentPlatform().GetNotifications().Send(notification, idNotify);
}

void NotificationMgr::RegisterAndroidNorification(const std::string& idChannel) {
    IgnoreErrors([&] {
        NotificationService& service = CurrentPlatform().GetNotifications();
        service.DeleteChannel(idChannel);
        service.RegisterChannel({idChannel, "", "", NotificationImportance::High});
    });
}

std::vector<int> NotificationMgr::OnFlexibleTime(int timeNoti) {
    std::vector<int> hours;
    // From 12 to 16 both hours are given: 14 yields 11 and 17. Halves round down, so 17 yields
    // only 12. The ranges overlap, so the result is never empty.
    if (timeNoti >= 12) hours.push_back((timeNoti + 8) / 2);
    if (timeNoti <= 16) hours.push_back((timeNoti + 20) / 2);
    return hours;
}

int NotificationMgr::OnSortTime(const HourCounts& timeNoti) {
    // Without this check an empty map would have its end iterator dereferenced below.
    if (timeNoti.empty()) throw InvalidOperationError("There is no hour to choose from.");
    return std::ranges::max_element(timeNoti, {}, &HourCounts::Entry::second)->first;
}

}  // namespace Rungs
