#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/collections/ordered_map.h"
#include "base/time/date_time.h"
#include "engine/assets/asset.h"

namespace Rungs {

/// What the daily invitation says.
class NotificationTexts final : public DataAsset {
public:
    void Fields(FieldList& fields) override;

    std::string title;
    std::array<std::string, 5> content;
};

/// Schedules a local notification that invites the player back every evening. The game creates none.
/// Main thread only.
class NotificationMgr {
public:
    /// A figure for each hour of the day.
    using HourCounts = OrderedMap<int, int>;

    struct ContentNotification {
        /// Also names its channel.
        std::string id;
        std::string title, subtitle, content;
        bool isRepeat = true;
        int time_hours = 0, time_minutes = 0, time_seconds = 0;
        /// The first showing, by the local clock. It may lie earlier today.
        DateTime timePushAndroid;
        TimeSpan intervalTime;
    };

    static constexpr const char* ID_NOTIFICATION_DAILY = "daily_notify";
    static constexpr std::array ID_NOTIFICATION_DAILY_Flexible = {"daily_notify_2", "daily_notify_3",
                                                                  "daily_notify_4"};

    /// Loads the entries and sends them all.
    NotificationMgr(bool isDefault, const HourCounts& timeNoti);

    /// Starts afresh: with `isDefault`, one entry at a random hour from 18 to 21; otherwise none.
    void LoadContentNotify(bool isDefault, const HourCounts& timeNoti);
    /// Adds nothing for an identifier that is taken or an hour outside 0 to 23.
    void OnAddContentNotifi(const std::string& idNotifi, int timeNoti);

    /// Throws `KeyNotFoundError` for an identifier without an entry.
    void SendNotify(const std::string& idNotify) const { SendAndroidNotification(idNotify); }
    void SendAndroidNotification(const std::string& idNotify) const;
    void SendIOSNotification(const std::string& /*idNotify*/) const {}
    /// Makes the channel anew, which drops what was sent on it.
    static void RegisterAndroidNorification(const std::string& idChannel);

    /// The hours half-way from `timeNoti` to 8 in the morning, to 8 in the evening, or to both.
    static std::vector<int> OnFlexibleTime(int timeNoti);
    /// The first hour with the greatest figure. Throws `InvalidOperationError` when there is none.
    static int OnSortTime(const HourCounts& timeNoti);

private:
    Ref<NotificationTexts> texts;
    OrderedMap<std::string, ContentNotification> listNotifies;
};

}  // namespace Rungs
