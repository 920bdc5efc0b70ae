#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/core/callback.h"

namespace Rungs {

/// What one impression paid.
struct AdValue {
    /// Millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string currencyCode;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct DirectAdSettings {
    /// Without effect on other systems.
    bool pauseBehindAdvertsOnIos = false;
    bool eventsOnMainThread = false;
    /// Applies to every request.
    std::map<std::string, std::string> requestConfiguration;
};

enum class AppState { Background, Foreground };

/// A loaded advert, good for one showing. A listener may destroy and release it.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    virtual bool CanShow() const = 0;
    /// Ends in `onClosed` or in `onFailedToShow`.
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    CallbackList<> onOpened, onImpression, onClicked, onClosed, onFailedToShow;
    CallbackList<const AdValue&> onPaid;
};

struct AppOpenLoadResult {
    std::shared_ptr<AppOpenAd> ad;
    std::optional<std::string> error;
};

enum class BannerSize {
    Standard,
    /// The full width of the screen, and as high as suits its orientation.
    AnchoredAdaptive,
};

/// A banner at the bottom of the screen. It appears once it is loaded, unless it was hidden.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load(const AdRequest& /*request*/) {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Destroy() {}
    virtual bool IsDestroyed() const { return true; }

    CallbackList<> onLoaded, onLoadFailed, onFullScreenOpened, onFullScreenClosed;
    CallbackList<const AdValue&> onPaid;
};

/// What the game needs of the direct ad network. Main thread only. This base never answers.
class DirectAdSdk {
public:
    virtual ~DirectAdSdk() = default;

    virtual void Initialize(const DirectAdSettings& /*settings*/, Callback<> /*onReady*/) {}
    virtual void LoadAppOpenAd(const std::string& /*unitId*/, const AdRequest& /*request*/,
                               Callback<const AppOpenLoadResult&> /*onResult*/) {}
    /// Never null.
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& /*unitId*/, BannerSize /*size*/) {
        return std::make_unique<BannerView>();
    }
    virtual void RunInNextUpdate(Callback<> /*action*/) {}

    CallbackList<AppState> onAppStateChanged;
};

}  // namespace Rungs
