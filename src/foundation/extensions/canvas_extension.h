#pragma once

#include "engine/ui/canvas.h"

namespace Rungs::CanvasExtension {

/// The helper that points are mapped through. It rests at the scene's root, and is made again after a load.
UiRect& RectSyncer();

/// The world point that lies as far from the centre of `toCanvas`, in its units, as the given one does from
/// the centre of `fromCanvas`.
Vec3 TransformWorldPoint(UiRect& fromCanvas, UiRect& toCanvas, Vec3 fromWorldPoint);
/// The same for the position of a rectangle. One that is on no canvas is logged and gives the origin.
Vec3 TransformWorldPoint(UiRect& toCanvas, const UiRect& fromRect);
Vec3 TransformWorldPoint(const Canvas& toCanvas, const UiRect& fromRect);

/// The world camera of the root canvas; none if that is an overlay.
Ref<Camera> GetRenderCamera(const Canvas& canvas);

}  // namespace Rungs::CanvasExtension
