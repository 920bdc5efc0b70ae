#pragma once

#include "engine/render/edges.h"
#include "engine/render/mesh.h"

// The ways of laying a picture over a rectangle.
namespace Rungs {

/// Where a partly filled picture starts: from a side, or round its centre from twelve o'clock.
enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// The largest rectangle of the given proportions inside `area`, centred.
Rect FitInside(const Rect& area, Vec2 proportions);
/// The smallest rectangle of the given proportions around `area`, centred.
Rect FitAround(const Rect& area, Vec2 proportions);

/// The factor, at most 1, by which borders must shrink to fit a rectangle of `size`.
float BorderFit(const Edges& border, Vec2 size);
/// Keeps the picture's corners as they are and stretches the rest. `pictureSize` and `border` are in the
/// units of `area`.
void AddNineSlice(Mesh& mesh, const Rect& area, const AtlasRegion& picture, Vec2 pictureSize,
                  const Edges& border);
/// Where `AddNineSlice` puts the point of the picture that lies at `part`, in fractions of it from the bottom
/// left.
Vec2 NineSlicePlace(const Rect& area, Vec2 pictureSize, const Edges& border, Vec2 part);

/// Cuts away what lies outside `area`.
void Crop(Mesh& mesh, const Rect& area);
/// Cuts a mesh that covers `area` down to the share `amount` of it.
void CropToFill(Mesh& mesh, const Rect& area, FillMethod method, float amount);

}  // namespace Rungs
