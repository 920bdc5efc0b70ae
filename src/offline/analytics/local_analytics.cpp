/*
 * Appends analytics events to a local log, one JSON object to a line, and reports the service's
 * dependencies as available without a check.
 */
#include "offline/analytics/local_analytics.h"

#include <nlohmann/json.hpp>

#include "base/files/safe_files.h"
#include "base/tasks/thread_pool.h"
#include "engine/core/environment.h"
#include "engine/core/slot.h"
#include "platform/device/device_services.h"

namespace Rungs {

void LocalAnalytics::CheckAndFixDependencies(Callback<DependencyStatus> onChecked) {
    // `onChecked` runs on a pool thread, so it must not count on being on the caller's.
    Slot<ThreadPool>().Post([onChecked = std::move(onChecked)] { onChecked(DependencyStatus::Available); });
}

AnalyticsApp LocalAnalytics::DefaultApp() const {
    return {std::string(kApplicationIdentifier)};
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    using Json = nlohmann::ordered_json;
    Json values = Json::object();
    for (const EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    const Json event = {
        {"time", Now().ToString("yyyy-MM-ddTHH:mm:ss")}, {"event", name}, {"parameters", values}};
    // The indent of -1 keeps the event on one line, and invalid UTF-8 is replaced where the
    // default would throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    FileSystem& files = CurrentPlatform().GetFiles();
    const Path folder = CurrentPlatform().DataFolder() / "Analytics";
    CreateFolders(files, folder);
    AppendCapped(files, folder / "events.jsonl", line, kMaxBytes);
}

}  // namespace Rungs
