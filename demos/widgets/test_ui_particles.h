#pragma once

#include "engine/render/scene/particle_effect.h"

namespace Rungs::Brask::UI::Example {

/// Restarts its effect on the key 1, and logs every frame in which it plays.
class TestUIParticles final : public Component {
public:
    void OnFrame() override;
    void Fields(FieldList& fields) override;

private:
    Ref<ParticleEffect> particles;
};

}  // namespace Rungs::Brask::UI::Example
