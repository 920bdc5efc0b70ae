#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "presentation/audio/audio_asset.h"
#include "presentation/fly/animation_curve_extension.h"

namespace Rungs {
class TextLabel;
}

namespace Rungs::Brask::UI {

/// The number of cells of one play that are still flying.
struct RefInt {
    int value = 0;
};

/// A reward effect: small pictures burst out of one point and then fly to another, each carrying a share of a
/// total. Plays may overlap, and go on while the effect's object is inactive. Main thread only.
class EmissionAndFlyEffectUI : public Component {
public:
    /// Receives the value of a cell that has arrived. What it throws is logged.
    using CellCallback = Callback<std::int64_t>;

    /// The values of the cells add up to `totalCellValue`. `onFinished` follows the last cell, also when
    /// cells were destroyed on the way, and comes at once unless the total and `maxCell` are positive.
    /// A camera is that of the point's canvas: none for an overlay.
    void Play(const Ref<Camera>& emissionCamera, Vec3 emissionPoint, const Ref<Camera>& destCamera,
              Vec3 destPoint, std::int64_t totalCellValue, int maxCell, CellCallback onCellFinished = {},
              Callback<> onFinished = {});
    void Play(const Ref<Transform>& emissionPoint, const Ref<Transform>& destPoint,
              std::int64_t totalCellValue, int maxCell, CellCallback onCellFinished = {},
              Callback<> onFinished = {});
    void Play(const Ref<Transform>& emissionPoint, const Ref<Transform>& destPoint,
              std::int64_t totalCellValue, CellCallback onCellFinished = {}, Callback<> onFinished = {});
    /// Also counts `label` up from `fromValue` as the cells arrive.
    void Play(const Ref<Transform>& emissionPoint, const Ref<Transform>& destPoint,
              std::int64_t totalCellValue, const Ref<TextLabel>& label, std::int64_t fromValue,
              CellCallback onCellFinished = {}, Callback<> onFinished = {});

    static Ref<Camera> GetCanvasCamera(const Transform& point);
    Vec3 ConvertWorldPointToLocalPointInCellContainer(const Ref<Camera>& camera, Vec3 worldPoint) const;
    Vec2 RandomEmissionOffset() const;
    /// Sends a cell on its way from where it stands, and destroys it on arrival.
    void TweenCell(const Ref<SceneObject>& cell, int cellCount, int cellIndex, std::int64_t cellValue,
                   Vec3 localDestination, CellCallback onCellFinished, std::shared_ptr<RefInt> counter);

    /// Takes its own rectangle as the container; a file that leaves it out gets the same.
    void Reset() { cellContainer = UiRect::Of(Object()); }
    void Fields(FieldList& fields) override;

    Ref<UiRect> cellContainer;
    Ref<SceneObject> cellTemplate;
    int defaultMaxCell = 15;
    float minEmissionRadius = 50, maxEmissionRadius = 200;
    float emissionDuration = 0.5f;
    Curve emissionEase = Extension::AnimationCurveExtension::OutSine(0, 0, 1, 1);
    Ref<AudioSystem::AudioAsset> emissionSfx;
    float delayFlyFromEmission = 0;
    /// The cells' departures are spread evenly over this time.
    float totalDelayFlyBetweenCell = 0.2f;
    float flyDuration = 0.5f;
    Curve flyEase = Extension::AnimationCurveExtension::InSine(0, 0, 1, 1);
    Ref<AudioSystem::AudioAsset> cellFlyFinishedSfx;
    /// Arrivals closer together than this, in real time, make one sound.
    float cellFlyFinishedSfxRestTime = 0.075f;

protected:
    virtual Ref<SceneObject> CreateCell();

private:
    struct Burst {
        Vec3 from, to;
        std::int64_t total = 0;
        int cellCount = 0;
        CellCallback onCellFinished;
        Callback<> onFinished;
    };

    static Routine Fly(Ref<EmissionAndFlyEffectUI> effect, Burst burst);
    void Emit(const Burst& burst, const std::shared_ptr<RefInt>& counter);
    void SoundArrival();

    double lastTimePlayCellFlyFinishedSfx = -999;
};

}  // namespace Rungs::Brask::UI
