/*
 * Checks the event log on disk, which holds one JSON object per line, and how the running managers
 * cope with a folder that cannot be made and take a flag from an asset.
 */
#include "offline/analytics/local_analytics.h"

#include "base/files/file_system.h"
#include "base/tasks/thread_pool.h"
#include "data/prefs/pref_saver.h"
#include "services/analytics/analytics_mgr.h"
#include "tests/offline/offline_test.h"

namespace Rungs {
namespace {

class LocalAnalyticsTest : public OfflineTest {
protected:
    Path Folder() { return GetPlatform().DataFolder() / "Analytics"; }
    std::string Written() { return FileSystem::Disk().Read(Folder() / "events.jsonl").value_or(""); }
};

TEST_F(LocalAnalyticsTest, WritesOneLineOfJsonForEachEvent) {
    LocalAnalytics analytics;
    // Line break and quotes must be escaped, or the event would spread over two lines. The byte
    // 0xff is not valid UTF-8 and is written as U+FFFD.
    analytics.LogEvent("first", {{"text", "two\n\"lines\" \xff"}, {"value", 0.25}});
    analytics.LogEvent("second", {});
    EXPECT_EQ(Written(),
              R"({"time":"2026-03-05T10:00:00","event":"first","parameters":{"text":"two\n\"lines\" )"
              "\uFFFD"
              R"(","value":0.25}})"
              "\n"
              R"({"time":"2026-03-05T10:00:00","event":"second","parameters":{}})"
              "\n");
}

TEST_F(LocalAnalyticsTest, KeepsTheFileWithinItsCap) {
    LocalAnalytics analytics;
    // Each event takes a little over a quarter of the cap, so a fourth no longer fits beside three
    // others. The newest must be among those kept.
    for (int i = 0; i < 10; ++i) {
        analytics.LogEvent("event" + std::to_string(i),
                           {{"padding", std::string(LocalAnalytics::kMaxBytes / 4, 'x')}});
        EXPECT_LE(Written().size(), LocalAnalytics::kMaxBytes);
    }
    EXPECT_NE(Written().find("event9"), std::string::npos);
}

TEST_F(LocalAnalyticsTest, AFolderThatCannotBeWrittenDoesNotTroubleTheGame) {
    StartManagers();
    FileSystem::Disk().CreateFolder(GetPlatform().DataFolder());
    // A file under the folder's name keeps the folder from being made.
    FileSystem::Disk().Write(Folder(), "in the way");
    EXPECT_NO_THROW(
        AnalyticsMgr::Instance().OnTrackingEvent(AnalyticsMgr::AnalyticType::Firebase, "levelPlay"));
}

TEST_F(LocalAnalyticsTest, TheFirstLaunchTakesTheRemoteFlagFromTheAsset) {
    // Has to be in place before the managers start.
    WriteAsset("RemoteValues.json", R"({"flags": [{"key": "interindia", "value": true}]})");
    StartManagers();
    Slot<ThreadPool>().Shutdown();
    RunFrames();
    EXPECT_EQ(PrefSaver::instance.InterIndia(), 1);
}

}  // namespace
}  // namespace Rungs
