#pragma once

namespace Rungs {

class SceneObject;

/// A number of a scene object that a file can ask to have animated.
enum class AnimatedProperty {
    /// Of the canvas group if the object has one, else of its graphic.
    Alpha,
    /// Of the graphic's colour.
    Red,
    Green,
    Blue,
    /// Of the image.
    Fill,
    /// The anchored position of a UI rectangle, else the local position.
    X,
    Y,
    /// All three axes at once.
    Scale,
    ScaleX,
    ScaleY,
    /// Degrees anticlockwise on the screen.
    Rotation,
    /// Degrees about the vertical axis.
    RotationY,
};

// Both throw `InvalidOperationError` when the object lacks the component that has the property.
float ReadProperty(const SceneObject& object, AnimatedProperty property);
void WriteProperty(const SceneObject& object, AnimatedProperty property, float value);

}  // namespace Rungs
