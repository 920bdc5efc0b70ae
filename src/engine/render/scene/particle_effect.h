#pragma once

#include <vector>

#include "engine/render/scene/scene_graphic.h"

namespace Rungs {

/// Sprites that fly from the object in its local x and y, on game time, and fade as they age.
class ParticleEffect final : public SceneGraphic {
public:
    /// Starts from the beginning, unless it is still emitting.
    void Play();
    /// Stops emitting. The particles in flight live out their lives.
    void Stop() { emitting = false; }
    /// Emitting, or with particles in flight.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Fields(FieldList& fields) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float angle, spin, age;
    };

    void Emit(int count);
    void BuildMesh(Mesh& target, const MeshContext& context) override;

    Ref<Sprite> sprite;
    bool playOnEnable = true, looping = false;
    float duration = 1, lifetime = 1;
    /// Particles at the start, and in each second after it.
    int burst = 0;
    float rate = 10;
    float size = 1, speed = 1;
    /// In degrees: the width of the fan about the y axis, and the fastest turn in a second.
    float spread = 360, spin = 0;
    Vec2 gravity{0};

    bool emitting = false;
    float elapsed = 0, owed = 0;
    std::vector<Particle> particles;
};

}  // namespace Rungs
