#pragma once

#include <string>

#include "engine/render/camera.h"

namespace Rungs {

class Compositor;

/// From back to front.
enum class SortingLayer { Background, Default, Foreground };

/// Something with a place of its own in the drawing order: a canvas, or a thing in the scene. The order goes
/// by camera depth, with what has no camera last; then by sorting layer and sorting order; then from far to
/// near; and among equals the one enabled last is in front.
class Drawable : public Component {
public:
    SortingLayer GetSortingLayer() const { return sortingLayer; }
    std::string SortingLayerName() const;
    void SetSortingLayer(SortingLayer value);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);

    /// The camera that this is seen through; with none, the world is in design units.
    virtual Ref<Camera> RenderCamera() const { return Camera::Main(); }
    /// Must not change the scene.
    virtual void Draw(Compositor& compositor) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldList& fields) override;

private:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
};

}  // namespace Rungs
