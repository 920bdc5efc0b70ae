#pragma once

#include "engine/core/scene_object.h"
#include "services/sdk/direct_ad_sdk.h"

namespace Rungs {

/// The house banner. It is drawn from the request on, so that replacing one with the next does not flicker.
class HouseBanner final : public BannerView, public Referable {
public:
    /// Keeps every screen clear of the banner's strip for the rest of the run, so that none moves under the
    /// player's finger when a banner comes or goes.
    static void ReserveStrip();

    /// One that is not `filled` fails to load.
    explicit HouseBanner(bool filled) : filled(filled) {}
    ~HouseBanner() override { Destroy(); }

    void Load(const AdRequest& request) override;
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    void Destroy() override;
    bool IsDestroyed() const override { return !IsAlive(); }

private:
    void OnAnswer();
    void SetShown(bool value);
    /// Pays once, when it is both loaded and shown.
    void CountImpression();

    enum class Stage { Empty, Loaded, Paid };

    bool filled;
    bool shown = true;
    Stage stage = Stage::Empty;
    Ref<SceneObject> strip;
};

}  // namespace Rungs
