/*
 * Keeps channels and their notifications in a map, in memory only; a channel must be registered
 * before anything is sent on it.
 */
#include "platform/device/notification_service.h"

#include "base/core/error.h"

namespace Rungs {

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering an identifier again replaces its description but keeps what was sent.
    channels[channel.id].channel = channel;
}

void RecordingNotifications::DeleteChannel(const std::string& id) {
    channels.erase(id);
}

void RecordingNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    const auto found = channels.find(channelId);
    if (found == channels.end()) throw KeyNotFoundError("No notification channel \"" + channelId + "\"");
    found->second.sent.push_back(notification);
}

}  // namespace Rungs
