/*
 * Reads and writes animated numbers through one function that knows where each property lives.
 * `Access` copies the current value, hands the number to a callback, and calls the setter only if
 * the callback reports a change. Reading and writing are two such callbacks, so they cannot
 * disagree about which component a property belongs to.
 */
#include "engine/tween/animated_property.h"

#include "base/core/enum_names.h"
#include "base/core/error.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace Rungs {
namespace {

/// Hands the property's value to `edit`, which says whether it has changed it.
template <class Edit>
void Access(const SceneObject& object, AnimatedProperty property, Edit edit) {
    // Turns a missing component into an error that names the object and the property, before the
    // callback has run.
    const auto need = [&]<class T>(T* component) -> T& {
        if (!component)
            throw InvalidOperationError(object.Path() + " has no " + EnumName(property) + " to animate");
        return *component;
    };
    const auto channel = [&](float Color::*member) {
        Graphic& graphic = need(object.Peek<Graphic>());
        // The whole colour is copied and put back, so the other three channels keep their values.
        if (Color color = graphic.GetColor(); edit(color.*member)) graphic.SetColor(color);
    };
    Transform& transform = object.GetTransform();
    const auto position = [&](int axis) {
        // A UI rectangle is moved by its anchored position; its local position is not touched
        // here.
        if (auto* rect = dynamic_cast<UiRect*>(&transform)) {
            if (Vec2 point = rect->AnchoredPosition(); edit(point[axis])) rect->SetAnchoredPosition(point);
        } else if (Vec3 point = transform.LocalPosition(); edit(point[axis])) {
            transform.SetLocalPosition(point);
        }
    };
    const auto scale = [&](int axis) {
        if (Vec3 factors = transform.LocalScale(); edit(factors[axis])) transform.SetLocalScale(factors);
    };
    const auto angle = [&](int axis) {
        Vec3 angles = transform.LocalEulerAngles();
        // Brings the angle into -180 to 180, so 350 is read as -10 and a tween from there to 0
        // turns by 10 degrees and not by 350. A written value replaces the result and is not
        // wrapped.
        angles[axis] = std::remainder(angles[axis], 360.0f);
        if (edit(angles[axis])) transform.SetLocalEulerAngles(angles);
    };

    switch (property) {
        case AnimatedProperty::Alpha:
            // The canvas group comes first, so the graphic's own alpha is left alone on an object
            // that has both.
            if (auto* group = object.Peek<CanvasGroup>()) {
                if (float alpha = group->Alpha(); edit(alpha)) group->SetAlpha(alpha);
                return;
            }
            return channel(&Color::a);
        case AnimatedProperty::Red:
            return channel(&Color::r);
        case AnimatedProperty::Green:
            return channel(&Color::g);
        case AnimatedProperty::Blue:
            return channel(&Color::b);
        case AnimatedProperty::Fill: {
            Image& image = need(object.Peek<Image>());
            if (float amount = image.FillAmount(); edit(amount)) image.SetFillAmount(amount);
            return;
        }
        case AnimatedProperty::X:
            return position(0);
        case AnimatedProperty::Y:
            return position(1);
        case AnimatedProperty::Scale:
            // Reading gives the x factor alone, while writing sets all three axes, so an uneven
            // scale becomes even at the first write.
            if (float factor = transform.LocalScale().x; edit(factor)) transform.SetLocalScale(Vec3(factor));
            return;
        case AnimatedProperty::ScaleX:
            return scale(0);
        case AnimatedProperty::ScaleY:
            return scale(1);
        case AnimatedProperty::Rotation:
            return angle(2);
        case AnimatedProperty::RotationY:
            return angle(1);
    }
}

}  // namespace

float ReadProperty(const SceneObject& object, AnimatedProperty property) {
    float found = 0;
    Access(object, property, [&](float value) {
        found = value;
        return false;
    });
    return found;
}

void WriteProperty(const SceneObject& object, AnimatedProperty property, float value) {
    Access(object, property, [&](float& field) {
        field = value;
        return true;
    });
}

}  // namespace Rungs
