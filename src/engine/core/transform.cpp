/*
 * Stores a pose relative to the parent and works out world values by climbing the parents on each
 * call. Nothing is cached, so moving a parent needs no update of its children. The world setters
 * convert to local values and go through the local setters, which report a change only when the
 * value differs. The position is read through the virtual `LocalPosition`, so a subclass that
 * overrides it is respected throughout.
 */
#include "engine/core/transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/stored/fields.h"

namespace Rungs {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    // Avoids infinities from a flattened axis: (4, 5, 6) by (2, 0, 3) gives (2, 0, 2).
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    // The new value is stored before the comparison, so `OnPoseChanged` already sees it.
    if (std::exchange(localPosition, position) != position) OnPoseChanged();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) OnPoseChanged();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) OnPoseChanged();
}

void Transform::OnPoseChanged() {
    if (Object().IsActiveInScene()) RequestRedraw();
}

Vec3 Transform::Position() const {
    return PointToWorld(Vec3(0));
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position);
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat rotation) {
    // The inverse stands on the left to cancel the parent's rotation, which `Rotation` multiplies
    // in from the left.
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * localScale : localScale;
}

Vec3 Transform::Right() const {
    return Rotation() * Vec3(1, 0, 0);
}

Vec3 Transform::Up() const {
    return Rotation() * Vec3(0, 1, 0);
}

Vec3 Transform::Forward() const {
    return Rotation() * Vec3(0, 0, 1);
}

void Transform::SetRight(Vec3 direction) {
    SetRotation(RotationBetween({1, 0, 0}, direction));
}

void Transform::SetUp(Vec3 direction) {
    SetRotation(RotationBetween({0, 1, 0}, direction));
}

Mat4 Transform::LocalToParent() const {
    Mat4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns means that scale acts before rotation, as in `PointToWorld`.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = Vec4(LocalPosition(), 1);
    return matrix;
}

Mat4 Transform::LocalToWorld() const {
    return Parent() ? Parent()->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec3 Transform::PointToWorld(Vec3 local) const {
    // Scale, then rotation, then position. At position (1, 0, 0) with scale 2 and no rotation, (3,
    // 0, 0) becomes (7, 0, 0).
    const Vec3 inParent = LocalPosition() + localRotation * (localScale * local);
    return Parent() ? Parent()->PointToWorld(inParent) : inParent;
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    const Vec3 inParent = Parent() ? Parent()->PointToLocal(world) : world;
    // Undoes those steps in reverse, after the parents have undone theirs: (7 - 1) / 2 is 3 again.
    return DivideOrZero(glm::inverse(localRotation) * (inParent - LocalPosition()), localScale);
}

Transform* Transform::Parent() const {
    // The object's `Parent` leaves out the holder, so every climb ends at a root object.
    const SceneObject* parent = Object().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

int Transform::ChildCount() const {
    return Object().ChildCount();
}

Transform& Transform::Child(int index) const {
    return Object().Child(index).GetTransform();
}

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPose) {
    // Read before the move, after which the getters would climb the new parents.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    Object().SetParent(parent ? &parent->Object() : nullptr);
    if (!keepWorldPose) return;
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a parent of world scale 3 becomes a local 2. Where the parent's
    // scale is 0, the local scale becomes 0 too.
    SetLocalScale(Parent() ? DivideOrZero(scale, Parent()->WorldScale()) : scale);
}

void Transform::Fields(FieldList& fields) {
    fields("position", localPosition);
    RotationAndScaleFields(fields);
}

void Transform::RotationAndScaleFields(FieldList& fields) {
    fields("rotation", localRotation);
    fields("scale", localScale);
}

}  // namespace Rungs
