#pragma once

#include "base/math/vector.h"
#include "engine/core/component.h"

namespace Rungs {

/// An object's position, rotation and scale, relative to its parent. Every object has exactly one, for life.
class Transform : public Component {
public:
    virtual Vec3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales down to this object, which ignores skew.
    Vec3 WorldScale() const;

    /// The object's own axes in the world. Setting one replaces the whole rotation.
    Vec3 Right() const;
    Vec3 Up() const;
    Vec3 Forward() const;
    void SetRight(Vec3 direction);
    void SetUp(Vec3 direction);

    Mat4 LocalToParent() const;
    Mat4 LocalToWorld() const;
    Vec3 PointToWorld(Vec3 local) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 PointToLocal(Vec3 world) const;

    /// Null for an object at the root.
    Transform* Parent() const;
    int ChildCount() const;
    /// Throws `IndexError`.
    Transform& Child(int index) const;
    /// An empty `parent` is the root. Without `keepWorldPose` the local values stay instead.
    void SetParent(const Ref<Transform>& parent, bool keepWorldPose = true);

    void Fields(FieldList& fields) override;

protected:
    /// The local position, rotation or scale has changed.
    virtual void OnPoseChanged();
    /// The stored rotation and scale, for a subclass that stores its position in its own way.
    void RotationAndScaleFields(FieldList& fields);

private:
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
};

}  // namespace Rungs
