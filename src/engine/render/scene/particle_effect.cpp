/*
 * Simulates particles in the object's local space and draws each as a turned, fading quad. OnFrame
 * moves and ages them, drops the expired and then emits new ones, while BuildMesh turns the
 * current list into geometry. Each change to the list marks the mesh dirty. Since positions are
 * local, particles in flight follow the object when it moves.
 */
#include "engine/render/scene/particle_effect.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/environment.h"
#include "engine/core/time.h"
#include "engine/render/atlas.h"
#include "engine/stored/fields.h"

namespace Rungs {
namespace {

constexpr int kMostParticles = 1000;
constexpr float kSlowestShare = 0.5f;

// Anticlockwise with y up: 90 degrees take (0, 1) to (-1, 0).
Vec2 Turned(Vec2 vector, float degrees) {
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

}  // namespace

void ParticleEffect::Play() {
    if (std::exchange(emitting, true)) return;
    elapsed = owed = 0;
    Emit(burst);
}

void ParticleEffect::OnEnable() {
    SceneGraphic::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    SceneGraphic::OnDisable();
    Stop();
    // Stop alone would leave the particles in flight, and they would reappear when the effect is
    // enabled again.
    particles.clear();
    MarkMeshDirty();
}

void ParticleEffect::OnFrame() {
    const float seconds = Time::GameDelta();
    if (!IsPlaying() || seconds <= 0) return;
    for (Particle& particle : particles) {
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // This runs before emission, so that new particles start at age 0 and expired ones make room
    // under the limit.
    std::erase_if(particles, [&](const Particle& particle) { return particle.age >= lifetime; });
    MarkMeshDirty();
    if (!emitting) return;

    // The fraction is carried over. At a rate of 10 and frames of 0.25 s, owed reaches 2.5, two
    // particles leave and 0.5 stays, so the next frame emits three.
    owed += rate * seconds;
    Emit(static_cast<int>(owed));
    owed -= std::trunc(owed);
    elapsed += seconds;
    emitting = looping || elapsed < duration;
}

void ParticleEffect::Emit(int count) {
    RandomSource& random = Random();
    // What exceeds the limit is dropped and not made up later. BuildMesh divides by the lifetime,
    // so none are emitted when it is zero or less.
    for (int i = 0; i < count && lifetime > 0 && ParticleCount() < kMostParticles; ++i) {
        const Vec2 heading = Turned({0, 1}, random.Range(-spread / 2, spread / 2));
        particles.push_back(
            {{0, 0}, heading * speed * random.Range(kSlowestShare, 1.0f), 0, random.Range(-spin, spin), 0});
    }
    MarkMeshDirty();
}

void ParticleEffect::BuildMesh(Mesh& target, const MeshContext& context) {
    if (particles.empty()) return;
    // The size is the width, and the height follows the sprite's proportions: a 200 by 100 sprite
    // at size 2 becomes 2 by 1.
    const Vec2 box = sprite ? sprite->Size() * (size / sprite->Size().x) : Vec2(size);
    const AtlasRegion* picture = sprite ? sprite->Rasterise(context, box) : &context.atlas.White();
    if (!picture) return;
    for (const Particle& particle : particles) {
        const std::size_t first = target.vertices.size();
        const float age = particle.age / lifetime;
        // The fade is slow at first: halfway through its life a particle still has an alpha of
        // 0.75.
        target.AddQuad(Rect::FromCorners(-box / 2.0f, box / 2.0f), *picture,
                       ToRgba(Color().WithAlpha(1 - age * age)));
        // The quad was built around the origin, so it turns about its own centre before it is
        // moved into place.
        for (MeshVertex& vertex : std::span(target.vertices).subspan(first))
            vertex.position = Vec3(particle.position + Turned(vertex.position, particle.angle), 0);
    }
}

void ParticleEffect::Fields(FieldList& fields) {
    SceneGraphic::Fields(fields);
    fields("sprite", sprite);
    fields("playOnEnable", playOnEnable);
    fields("looping", looping);
    fields("duration", duration);
    fields("lifetime", lifetime);
    fields("burst", burst);
    fields("rate", rate);
    fields("size", size);
    fields("speed", speed);
    fields("spread", spread);
    fields("spin", spin);
    fields("gravity", gravity);
}

}  // namespace Rungs
