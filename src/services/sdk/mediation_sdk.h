#pragma once

#include <map>
#include <string>

#include "base/core/callback.h"
#include "base/math/color.h"

namespace Rungs {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };

/// What happens to the adverts of one format.
struct AdEvents {
    CallbackList<> onLoaded, onLoadFailed, onDisplayed, onDisplayFailed, onClicked, onRewardReceived,
        onHidden;
    /// In US dollars.
    CallbackList<double> onRevenuePaid;
};

/// What the game needs of the mediation network. Main thread only. This base never answers.
class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    virtual void SetSdkKey(const std::string& /*key*/) {}
    virtual void Initialize() {}

    /// These three are for the full-screen formats. A load ends in `onLoaded` or `onLoadFailed`, and a
    /// showing in `onHidden` or `onDisplayFailed`; either way the advert is used up.
    virtual void Load(AdFormat /*format*/, const std::string& /*unitId*/) {}
    virtual bool IsReady(AdFormat /*format*/, const std::string& /*unitId*/) const { return false; }
    virtual void Show(AdFormat /*format*/, const std::string& /*unitId*/) {}

    /// At the bottom centre, and hidden until `ShowBanner`.
    virtual void CreateBanner(const std::string& /*unitId*/) {}
    virtual void SetBannerExtraParameter(const std::string& /*unitId*/, const std::string& /*name*/,
                                         const std::string& /*value*/) {}
    virtual void SetBannerBackgroundColor(const std::string& /*unitId*/, Color /*color*/) {}
    virtual void ShowBanner(const std::string& /*unitId*/) {}
    virtual void HideBanner(const std::string& /*unitId*/) {}

    AdEvents& Events(AdFormat format) { return events[format]; }

    CallbackList<> onInitialized;

private:
    std::map<AdFormat, AdEvents> events;
};

}  // namespace Rungs
