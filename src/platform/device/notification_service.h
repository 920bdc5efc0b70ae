#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/time/date_time.h"

namespace Rungs {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id, name, description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    /// Shown on the application's badge.
    int number = 0;
    std::string title, text;
    /// By the local clock.
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    std::string smallIcon, largeIcon;
};

/// Schedules notifications that the device shows while the game is closed. Main thread only.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Also drops what was sent on it. An unknown channel is ignored.
    virtual void DeleteChannel(const std::string& id) = 0;
    /// Throws `KeyNotFoundError` for a channel that is not registered.
    virtual void Send(const LocalNotification& notification, const std::string& channelId) = 0;
};

/// Keeps what it is given and shows nothing.
class RecordingNotifications : public NotificationService {
public:
    struct Entry {
        NotificationChannel channel;
        std::vector<LocalNotification> sent;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(const std::string& id) override;
    void Send(const LocalNotification& notification, const std::string& channelId) override;

    /// By channel identifier.
    const std::map<std::string, Entry>& Channels() const { return channels; }

private:
    std::map<std::string, Entry> channels;
};

}  // namespace Rungs
