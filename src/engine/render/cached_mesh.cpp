/*
 * Draws a mesh through the batcher and has it built anew only when what it was built with no
 * longer holds. The matrix in the style gives the scale on screen, ChooseScale turns that into the
 * scale to rasterise at, and a difference in scale, grey or atlas generation leads to a rebuild.
 */
#include "engine/render/cached_mesh.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/compositor.h"
#include "engine/render/material.h"
#include "engine/render/projection.h"

namespace Rungs {
namespace {

/// How much larger or smaller than it was rasterised a picture may be shown without looking it.
constexpr float kScaleSlack = 0.12f;
constexpr float kSameScale = 0.001f;
constexpr float kGreatestMagnification = 8;

bool Within(float scale, float reference, float share) {
    return std::abs(scale - reference) <= reference * share;
}

}  // namespace

void CachedMesh::Draw(Compositor& compositor, MeshSource& source, DrawStyle style, float usualScale,
                      const Material* material) {
    const float shown = PixelScale(style.toScreen);
    // Written as a negation so that NaN is turned away along with zero.
    if (!(shown > 0) || !std::isfinite(shown)) return;
    if (material) {
        style.grey = material->Grey();
        style.blend = material->Blend();
    }

    Atlas& atlas = compositor.GetAtlas();
    const float scale = ChooseScale(shown, usualScale);
    if (stale || generation != atlas.Generation() || builtScale != scale || grey != style.grey) {
        stale = false;
        generation = atlas.Generation();
        builtScale = scale;
        grey = style.grey;
        mesh.Clear();
        source.BuildMesh(mesh, {atlas, scale, grey});
    }
    style.maySnap = Within(shown, builtScale, kSameScale);
    compositor.GetBatcher().Draw(mesh, style);
}

float CachedMesh::ChooseScale(float shown, float usual) {
    const bool atRest = Within(shown, std::exchange(lastShownScale, shown), kSameScale);
    // After a change of the usual scale the built one no longer counts, which also keeps the
    // initial 0 from being used on the first draw.
    const float current = std::exchange(lastUsualScale, usual) == usual ? builtScale : usual;

    float best = std::min(shown, usual * kGreatestMagnification);
    if (Within(best, usual, kScaleSlack)) {
        best = usual;
    } else if (Within(best, current, kScaleSlack)) {
        best = current;
    }
    // With 1 built and usual, a first frame at 1.5 still gets 1; a second at 1.5 is at rest and
    // gets 1.5.
    if (best == current || atRest) return best;
    // One more frame tells whether the scale has come to rest.
    RequestRedraw();
    return current;
}

}  // namespace Rungs
