#pragma once

#include "engine/core/component.h"

namespace Rungs {

class TypeRegistry;

/// Asks the ad manager for each format, and logs what comes of it.
class TestAdverts final : public Component {
public:
    void ShowInterstitial();
    void ShowRewarded();
    void ShowAppOpen();
    void ReloadBanner();
    void HideBanner();
};

void RegisterServiceDemos(TypeRegistry& types);

}  // namespace Rungs
