#pragma once

#include "engine/core/component.h"
#include "services/sdk/direct_ad_sdk.h"

namespace Rungs {

/// Keeps the screens clear of its rectangle, which lies along the bottom edge, while it is active.
class BannerStrip final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// The house banner. Its strip is there from the request on, so that replacing one banner with the next does
/// not make the screen jump.
class HouseBanner final : public BannerView, public Referable {
public:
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
