/*
 * Stands in for the advert, analytics and remote configuration services. Requests to the advert
 * networks are noted as text in `calls`, while callbacks are kept in members that a test invokes
 * to play the service's answer. An empty callback therefore shows that the matching request was
 * not made. Callbacks stay in place after use, so a test can repeat an answer or give it late.
 */
#pragma once

#include <set>
#include <utility>

#include "base/core/error.h"
#include "services/sdk/sdks.h"

// Outside services that note what they are asked, and answer only when a test makes them.
namespace Rungs {

using Calls = std::vector<std::string>;

struct ScriptedAppOpenAd : AppOpenAd {
    bool CanShow() const override { return !shown && !destroyed; }
    void Show() override { shown = true; }
    void Destroy() override { destroyed = true; }

    bool shown = false, destroyed = false;
};

struct ScriptedBanner : BannerView {
    // Shares the list of the network that made it, which puts banner calls and app-open loads in
    // one order. The network has to outlive the banner.
    explicit ScriptedBanner(Calls& calls) : calls(calls) {}
    void Load(const AdRequest& request) override {
        calls.push_back("banner " + request.extras.at("collapsible"));
    }
    void Show() override { calls.push_back("show"); }
    void Hide() override { calls.push_back("hide"); }
    void Destroy() override { calls.push_back("destroy"); }
    // Stays false after Destroy, so a caller that goes on using the banner is still noted in
    // `calls`.
    bool IsDestroyed() const override { return false; }

    Calls& calls;
};

struct ScriptedDirectAds : DirectAdSdk {
    void Initialize(const DirectAdSettings&, Callback<> onReady) override { becomeReady = onReady; }
    void LoadAppOpenAd(const std::string&, const AdRequest&,
                       Callback<const AppOpenLoadResult&> onResult) override {
        calls.push_back("app-open");
        answerLoad = onResult;
    }
    std::unique_ptr<BannerView> CreateBanner(const std::string&, BannerSize) override {
        auto made = std::make_unique<ScriptedBanner>(calls);
        // Taken before ownership passes to the caller. The pointer is valid only while the caller
        // keeps that banner.
        banner = made.get();
        return made;
    }
    void RunInNextUpdate(Callback<> action) override { nextUpdate = action; }

    // Needs an earlier LoadAppOpenAd, which supplies the callback. The advert is shared with the
    // test, which can watch `shown` and `destroyed` and fire its events.
    std::shared_ptr<ScriptedAppOpenAd> Fill() const {
        const auto ad = std::make_shared<ScriptedAppOpenAd>();
        answerLoad({ad, std::nullopt});
        return ad;
    }
    void FailLoad() const { answerLoad({nullptr, "No fill"}); }
    Calls TakeCalls() { return std::exchange(calls, {}); }

    Calls calls;
    Callback<> becomeReady, nextUpdate;
    Callback<const AppOpenLoadResult&> answerLoad;
    BannerView* banner = nullptr;
};

struct ScriptedMediation : MediationSdk {
    void Load(AdFormat format, const std::string& unitId) override {
        calls.push_back("load " + unitId);
        // A new load leaves the format not ready until Fill, just as showing uses the advert up.
        ready.erase(format);
    }
    bool IsReady(AdFormat format, const std::string&) const override { return ready.contains(format); }
    void Show(AdFormat format, const std::string& unitId) override {
        calls.push_back("show " + unitId);
        ready.erase(format);
    }
    void CreateBanner(const std::string& unitId) override { calls.push_back("create " + unitId); }

    void Fill(AdFormat format) {
        // Comes before the event, so a handler that asks IsReady gets yes.
        ready.insert(format);
        Events(format).onLoaded.Invoke();
    }
    Calls TakeCalls() { return std::exchange(calls, {}); }

    Calls calls;
    std::set<AdFormat> ready;
};

struct ScriptedAnalytics : AnalyticsSdk {
    using Event = std::pair<std::string, std::vector<EventParameter>>;

    void CheckAndFixDependencies(Callback<DependencyStatus> onChecked) override { answerCheck = onChecked; }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        // Thrown before the event is recorded, so a broken service leaves no trace in `events`.
        if (broken) throw Error("The service is broken.");
        events.emplace_back(name, parameters);
    }

    Callback<DependencyStatus> answerCheck;
    std::vector<Event> events;
    bool broken = false;
};

struct ScriptedRemoteConfig : RemoteConfigSdk {
    // Answers within the call, as Activate does, which leaves the end of the fetch as the one step
    // a test controls.
    void SetDefaults(const std::map<std::string, bool>&, Callback<> onSet) override { onSet(); }
    void Fetch(TimeSpan, Callback<bool> onEnded) override { endFetch = onEnded; }
    FetchInfo LastFetch() const override { return {status, DateTime(2026, 3, 5)}; }
    void Activate(Callback<> onActivated) override { onActivated(); }
    // Ignores the defaults: a key outside `trueKeys` is false, which is how a missing flag is
    // played.
    bool GetBool(const std::string& key) const override { return trueKeys.contains(key); }

    Callback<bool> endFetch;
    FetchStatus status = FetchStatus::Success;
    std::set<std::string> trueKeys;
};

}  // namespace Rungs
