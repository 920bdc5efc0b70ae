/*
 * Follows analytics from the start of its back end to the events sent and the remote flags stored.
 * Starting asks the service for a dependency check; its answer arrives on a worker thread, is
 * taken up in a later frame and, on a first launch, leads to a fetch. The tests give each answer
 * by hand and read the outcome from the scripts and the preferences.
 */
#include <thread>

#include "data/prefs/pref_saver.h"
#include "services/analytics/analytics_mgr.h"
#include "services/analytics/fire_base_analytics_mgr.h"
#include "tests/services/services_test.h"

namespace Rungs {
namespace {

using enum AnalyticsMgr::AnalyticType;
using Events = std::vector<ScriptedAnalytics::Event>;

class AnalyticsTest : public ServicesTest {
protected:
    // `kinds` is pasted in as the inside of a JSON array, so names need their own quotes.
    static AnalyticsMgr& Listing(const std::string& kinds) {
        return *InstantiateJson(R"({"AnalyticsMgr": {"typeAnalytics": [)" + kinds + "]}}")
                    ->GetComponent<AnalyticsMgr>();
    }

    void AnswerCheck(DependencyStatus status = DependencyStatus::Available) {
        // Joining first means the answer has been delivered in full when the flag is read. It must
        // still be unset, because the work belongs to the main thread, which gets its turn in
        // RunFrames.
        std::jthread([&] { analytics->answerCheck(status); }).join();
        EXPECT_FALSE(FireBaseAnalyticsMgr::IsInitFirebaseComplete()) << "continued on the worker thread";
        RunFrames();
    }
};

TEST_F(AnalyticsTest, SendsWellFormedEventsOfABuiltKind) {
    AnalyticsMgr& manager = Listing(R"("None", "Engine", 9, "Firebase")");
    manager.OnTrackingEvent(Firebase, "early");
    RunFrames();
    manager.OnTrackingEvent(None, "unbuilt");
    manager.OnTrackingEvent(AnalyticsMgr::AnalyticType::Engine, "silent");
    // Three strings do not form pairs, so the event is dropped. One without parameters goes out
    // with its own name as both key and value.
    manager.OnTrackingEvent(Firebase, "odd", {"a", "1", "b"});
    manager.OnTrackingEvent(Firebase, "levelPlay");
    manager.OnTrackingEvent(Firebase, "pairs", {"a", "1", "b", "2"});
    EXPECT_EQ(analytics->events,
              (Events{{"levelPlay", {{"levelPlay", "levelPlay"}}}, {"pairs", {{"a", "1"}, {"b", "2"}}}}));

    analytics->broken = true;
    EXPECT_NO_THROW(manager.OnTrackingEvent(Firebase, "levelPlay"));
    EXPECT_NO_THROW(manager.OnAdRevenue({}));
}

TEST_F(AnalyticsTest, AKindListedTwiceLeavesTheBackEndBuiltButNotStarted) {
    AnalyticsMgr& manager = Listing(R"("Firebase", "Firebase")");
    RunFrames();
    EXPECT_EQ(log.Take(LogKind::Exception, "same key"), 1);
    // The exception ends the start before the dependency check is requested, yet events still
    // reach the back end.
    EXPECT_FALSE(analytics->answerCheck);
    manager.OnTrackingEvent(Firebase, "levelPlay");
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(AnalyticsTest, FetchesTheRemoteFlagOnTheFirstLaunchOnly) {
    // Neither 0 nor 1, so a stored result can be told from a value left alone.
    constexpr int kUntouched = 7;
    const struct {
        const char* name;
        bool completed;
        FetchStatus status;
        std::set<std::string> trueKeys;
        int stored;
    } cases[] = {{"true", true, FetchStatus::Success, {"interindia"}, 1},
                 {"missing", true, FetchStatus::Success, {}, 0},
                 {"failed", true, FetchStatus::Failure, {"interindia"}, kUntouched},
                 {"pending", true, FetchStatus::Pending, {"interindia"}, kUntouched},
                 {"unfinished", false, FetchStatus::Success, {"interindia"}, kUntouched}};
    for (const auto& [name, completed, status, trueKeys, stored] : cases) {
        SCOPED_TRACE(name);
        Restart();
        Preferences().DeleteAll();
        PrefSaver::instance.SetInterIndia(kUntouched);
        StartManagers();
        AnswerCheck();
        remote->status = status;
        remote->trueKeys = trueKeys;
        remote->endFetch(completed);
        EXPECT_EQ(PrefSaver::instance.InterIndia(), stored);
        EXPECT_EQ(log.Take("Remote data loaded and ready (last fetch time "), stored != kUntouched);

        Restart();
        StartManagers();
        AnswerCheck();
        EXPECT_TRUE(FireBaseAnalyticsMgr::IsInitFirebaseComplete());
        // The restart brought a fresh script, so an empty callback means no new fetch. This holds
        // for the failed rows as well: an attempt uses up the first launch, whatever its result.
        EXPECT_FALSE(remote->endFetch);
    }
}

TEST_F(AnalyticsTest, AnUnavailableServiceOrALateAnswerLeavesTheFetchToTheNextLaunch) {
    StartManagers();
    AnswerCheck(DependencyStatus::UnavailableOther);
    EXPECT_FALSE(remote->endFetch);

    Restart();
    // The managers are gone before the check is answered, so nobody is left to begin the fetch,
    // and the first launch is not used up.
    DestroyImmediate(StartManagers());
    AnswerCheck();
    EXPECT_FALSE(remote->endFetch);

    Restart();
    StartManagers();
    AnswerCheck();
    EXPECT_TRUE(remote->endFetch);
}

TEST_F(AnalyticsTest, TheOtherStartUpStoresTheOppositeOfThePlayType) {
    remote->trueKeys = {"playtype"};
    // No fetch is ended here: the flag is read during the call itself.
    FireBaseAnalyticsMgr().InitializeFirebase();
    EXPECT_EQ(log.Take("Type Play: True"), 1);
    EXPECT_FALSE(PrefSaver::instance.SettingTimeMode());
}

}  // namespace
}  // namespace Rungs
