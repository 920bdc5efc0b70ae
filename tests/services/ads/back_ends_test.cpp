/*
 * Tests the two advert back ends without the manager's own rules in between. Start hands a back
 * end the scripted networks, a collector for revenue reports and a callback for the end of its
 * launch delay; the tests then fire network events and read the noted calls. The direct back end
 * is checked for launch order, uncapped retries, expiry and the adding up of small payments. The
 * mediation one is checked for capped retries, reloads and immediate reports.
 */
#include <cmath>
#include <limits>

#include "data/prefs/pref_saver.h"
#include "services/ads/admob_ads.h"
#include "services/ads/applovin_ads.h"
#include "tests/services/services_test.h"

namespace Rungs {
namespace {

using enum AdFormat;

template <class BackEnd>
class BackEndTest : public ServicesTest {
protected:
    /// The manager only hosts the delayed calls: it is given networks that never answer.
    BackEnd& Start(bool isRemoveAds = false) {
        backEnd = std::make_unique<BackEnd>();
        backEnd->OnInit(
            isRemoveAds, [this](const AdRevenueParam& report) { reports.push_back(report); }, Note("delay"));
        // Has to follow OnInit: the back end already holds the scripted networks, and what starts
        // later finds the emptied set.
        Sdks::Current() = {};
        return *backEnd;
    }

    std::unique_ptr<BackEnd> backEnd;
    std::vector<AdRevenueParam> reports;
};

using DirectAdsTest = BackEndTest<AdmobAds>;
using MediationAdsTest = BackEndTest<ApplovinAds>;

TEST_F(DirectAdsTest, TheLaunchDecidesWhichFormatIsRequestedFirst) {
    // The first launch asks for the banner at once and the app-open advert 3 seconds later; other
    // launches reverse this with 3.5 seconds between. A banner type of "max" drops the banner here
    // and leaves the delay as it is.
    const struct {
        bool firstLaunch;
        const char* bannerType;
        Calls atOnce;
        double delay;
        Calls later;
    } cases[] = {{true, "admob", {"banner bottom"}, 3, {"app-open"}},
                 {true, "max", {}, 3, {"app-open"}},
                 {false, "admob", {"app-open"}, 3.5, {"banner bottom"}},
                 {false, "max", {"app-open"}, 3.5, {}}};
    for (const auto& [firstLaunch, bannerType, atOnce, delay, later] : cases) {
        SCOPED_TRACE(testing::Message() << firstLaunch << bannerType);
        Restart();
        Start();
        // Preferences outlast a restart, so the rows for a first launch must stay ahead of those
        // that set this. It is written before the network is ready, which is when the launch is
        // judged.
        if (!firstLaunch) Preferences().SetInt("FirstOpen", 1);
        PrefSaver::instance.SetBannerType(bannerType);
        direct->becomeReady();
        EXPECT_EQ(direct->TakeCalls(), atOnce);
        ExpectCallAfter(delay, heard, "delay");
        EXPECT_EQ(direct->TakeCalls(), later);
    }
}

TEST_F(DirectAdsTest, RequestsNothingWhenAdvertsAreRemoved) {
    Start(true);
    direct->becomeReady();
    direct->onAppStateChanged.Invoke(AppState::Foreground);
    // Longer than either launch delay, so a request that was merely postponed would show up too.
    Skip(10);
    EXPECT_EQ(direct->calls, Calls());
    EXPECT_FALSE(direct->nextUpdate);
}

TEST_F(DirectAdsTest, DoublesTheRetryDelayWithoutACapUntilALoadSucceeds) {
    Start().RequestAndLoadAppOpenAd();
    // Covers the powers of two from 2 up to 2^39 seconds, the last one below 1e12.
    for (double delay = 2; delay < 1e12; delay *= 2) {
        direct->FailLoad();
        ExpectCallAfter(delay, direct->calls, "app-open");
    }
    // Closing the advert requests its replacement. That request is the first to fail since a
    // success, so the wait is 2 seconds again and not 2^40.
    direct->Fill()->onClosed.Invoke();
    direct->FailLoad();
    ExpectCallAfter(2, direct->calls, "app-open");

    // Far past the point where doubling a float would make the wait endless.
    const double longest = std::ldexp(1.0, std::numeric_limits<float>::max_exponent - 1);
    // Doubling reaches 2^127, the largest power of two a float holds, within 127 failures; once
    // more would give infinity. From then on the wait must stay there: no request after three
    // quarters of it, one at its end.
    for (int failure = 0; failure < 200; ++failure) {
        direct->FailLoad();
        Skip(longest);
    }
    direct->TakeCalls();
    direct->FailLoad();
    Skip(longest * 0.75);
    EXPECT_EQ(direct->TakeCalls(), Calls());
    Skip(longest * 0.25);
    EXPECT_EQ(direct->TakeCalls(), Calls{"app-open"});
}

TEST_F(DirectAdsTest, AnAppOpenAdvertExpiresAfterFourHoursAndIsNotReplaced) {
    Start().RequestAndLoadAppOpenAd();
    const auto ad = direct->Fill();
    direct->TakeCalls();
    // Age is measured on the platform's clock, not in game time. At 14399 seconds the advert is
    // still good, at 14400 it has expired.
    GetPlatform().GetClock().Advance(4 * 3600 - 1);
    EXPECT_TRUE(backEnd->IsAppOpenAdsReady());
    GetPlatform().GetClock().Advance(1);
    EXPECT_FALSE(backEnd->IsAppOpenAdsReady());
    backEnd->OnShowAppOpenAds(Note("done"));
    EXPECT_FALSE(ad->shown);
    EXPECT_EQ(direct->calls, Calls());
}

TEST_F(DirectAdsTest, ShowsTheAdvertInTheUpdateAfterAReturnToTheForeground) {
    Start().RequestAndLoadAppOpenAd();
    const auto ad = direct->Fill();
    direct->onAppStateChanged.Invoke(AppState::Background);
    direct->nextUpdate();
    direct->onAppStateChanged.Invoke(AppState::Foreground);
    EXPECT_EQ(log.Take("App State is Foreground"), 1);
    EXPECT_FALSE(ad->shown);
    direct->nextUpdate();
    EXPECT_TRUE(ad->shown);

    direct->TakeCalls();
    ad->onClosed.Invoke();
    EXPECT_TRUE(ad->destroyed);
    EXPECT_EQ(direct->calls, Calls{"app-open"});
}

TEST_F(DirectAdsTest, ReloadsTheBannerAtMostEveryThirtySecondsAndHidingDestroysIt) {
    Start().OnReloadBanner();
    EXPECT_EQ(direct->TakeCalls(), Calls{"banner bottom"});
    // Separates the request at 0 from the load at 100. The 30 seconds run from the load: counted
    // from the request, the reload at 129.5 would go through.
    Skip(100);
    direct->banner->onLoaded.Invoke();
    Skip(29.5);
    backEnd->OnReloadBanner();
    EXPECT_EQ(direct->calls, Calls());
    Skip(0.5);
    backEnd->OnReloadBanner();
    EXPECT_EQ(direct->TakeCalls(), (Calls{"destroy", "banner bottom"}));

    backEnd->OnShowBanner();
    backEnd->OnHideBanner();
    // Adds no call, since hiding gave the banner up. The scripted banner still denies being
    // destroyed, so the back end has to know this by itself.
    backEnd->OnShowBanner();
    EXPECT_EQ(direct->calls, (Calls{"show", "hide", "destroy"}));
}

TEST_F(DirectAdsTest, SmallAmountsAddUpAcrossFormatsLaunchesAndRegions) {
    options.locale = "de_DE";
    Restart();
    Start().RequestAndLoadAppOpenAd();
    // Amounts arrive in millionths: 4000 is 0.004. The text must be stored with a point even under
    // a locale that writes a comma, or the next launch could misread it.
    direct->Fill()->onPaid.Invoke({4000, "EUR"});
    EXPECT_TRUE(Preferences().GetString("adsRevenue").starts_with("0.004"));

    options.locale = "en_US";
    Restart();
    Start().OnReloadBanner();
    direct->banner->onPaid.Invoke({5000, "EUR"});
    EXPECT_TRUE(reports.empty());
    // 0.004 + 0.005 = 0.009 was held back; adding 0.002 gives 0.011, which passes 0.01. The whole
    // sum is reported under the format that was paid last, and the store returns to zero.
    direct->banner->onPaid.Invoke({2000, "EUR"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].revenue, 0.011, 1e-8);
    EXPECT_EQ((Calls{reports[0].ad_source, reports[0].ad_format, reports[0].currentcy}),
              (Calls{"admob", "banner_collapse", "EUR"}));
    EXPECT_EQ(Preferences().GetString("adsRevenue"), "0");
}

TEST_F(DirectAdsTest, ReadsTheStoredAmountWithAPointOrACommaAndAnythingElseAsZero) {
    const std::pair<const char*, double> cases[] = {{"0.004", 0.004}, {"0,004", 0.004}, {"4E-06", 4e-6},
                                                    {"", 0},          {"much", 0},      {"1,000.5", 0},
                                                    {"NaN", 0},       {"Infinity", 0}};
    Start();
    for (const auto& [stored, amount] : cases) {
        Preferences().SetString("adsRevenue", stored);
        reports.clear();
        // Half a unit is over the threshold by itself, so each payment is reported at once and
        // whatever exceeds 0.5 was read from the store.
        backEnd->OnAdPaid({500'000, "USD"}, "AppOpenAds", "normal");
        EXPECT_DOUBLE_EQ(reports.at(0).revenue, 0.5 + amount) << stored;
    }
    reports.clear();
    // The last report emptied the store, so the sum is exactly 0.01, and a sum has to exceed that
    // to be reported.
    backEnd->OnAdPaid({10'000, "USD"}, "AppOpenAds", "normal");
    EXPECT_TRUE(reports.empty()) << "exactly the threshold";
}

TEST_F(MediationAdsTest, LoadsOnceTheNetworkIsInitialised) {
    for (const bool isRemoveAds : {false, true}) {
        Restart();
        Start(isRemoveAds);
        EXPECT_EQ(mediation->calls, Calls());
        mediation->onInitialized.Invoke();
        const Calls all = {"load house-interstitial", "create house-banner", "load house-rewarded"};
        // Removing adverts leaves the rewarded format, which the player asks for.
        EXPECT_EQ(mediation->calls, isRemoveAds ? Calls{all.back()} : all);
    }
}

TEST_F(MediationAdsTest, EveryFormatRetriesWithACappedDelayReloadsAfterShowingAndReportsRevenue) {
    const struct {
        AdFormat format;
        const char *load, *reportedAs;
    } cases[] = {{Interstitial, "load house-interstitial", "inter"},
                 {Rewarded, "load house-rewarded", "Reward"},
                 {AppOpen, "load house-app-open", "AppOpenAds"}};
    Start().InitializeAppOpen([this](const AdRevenueParam& report) { reports.push_back(report); });
    mediation->onInitialized.Invoke();
    for (const auto& [format, load, reportedAs] : cases) {
        SCOPED_TRACE(load);
        const AdEvents& events = mediation->Events(format);
        // The second 64 shows the cap: doubling would have given 128.
        for (const double delay : {2, 4, 8, 16, 32, 64, 64}) {
            events.onLoadFailed.Invoke();
            ExpectCallAfter(delay, mediation->calls, load);
        }
        events.onLoaded.Invoke();
        events.onLoadFailed.Invoke();
        ExpectCallAfter(2, mediation->calls, load);

        mediation->TakeCalls();
        events.onHidden.Invoke();
        events.onDisplayFailed.Invoke();
        EXPECT_EQ(mediation->calls, (Calls{load, load}));

        reports.clear();
        // Far below the 0.01 at which the direct back end reports, yet passed on at once.
        events.onRevenuePaid.Invoke(0.0001);
        EXPECT_EQ(reports.at(0).ad_format, reportedAs);
    }
}

TEST_F(MediationAdsTest, ACompletionMayShowTheNextAdvert) {
    Start().InitializeAppOpen({});
    mediation->onInitialized.Invoke();
    mediation->ready = {Interstitial, AppOpen};
    // The app-open advert is loaded but counts as not ready while the interstitial is up. That
    // state has to be cleared before the completion runs, or the second advert would be refused
    // from inside it.
    backEnd->OnShowInter([this] { backEnd->OnShowAppOpenAds(Note("second")); });
    EXPECT_FALSE(backEnd->IsAppOpenAdsReady());
    mediation->Events(Interstitial).onHidden.Invoke();
    EXPECT_EQ(heard, Calls());
    mediation->Events(AppOpen).onHidden.Invoke();
    EXPECT_EQ(heard, Calls{"second"});
}

}  // namespace
}  // namespace Rungs
