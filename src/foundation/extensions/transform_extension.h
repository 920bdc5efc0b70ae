#pragma once

#include <functional>

#include "engine/core/scene_object.h"

/// Operations on a transform's children, and on its facing in the plane. "Children" are the direct ones.
namespace Rungs::TransformExtension {

/// At the end of the frame; until then they are still there.
void DestroyAllChild(const Transform& trans);
void DestroyAllChildImmediate(const Transform& trans);

void SetActiveAllChild(const Transform& trans, bool value);
/// The first `number` children; all of them if that is 0 or less.
void SetActiveChild(const Transform& trans, bool value, int number);
void SetLocalScaleAllChild(const Transform& trans, Vec3 value);
/// Moves the child at each place in turn to a random place. Not every order is equally likely.
void RandomChildSiblingIndex(const Transform& trans);
/// By their own flags, whatever their parents' are.
int CountChildActiveSelf(const Transform& trans);
/// By index, so the action may change the list.
void Foreach(const Transform& transform, const std::function<void(int, Transform&)>& action);

/// Both negate the x of an axis: of the right one, and of the up one.
void FlipX(Transform& trans);
void FlipY(Transform& trans);
/// Whether the right axis points to the target's side. True for a target straight above or below.
bool IsXLookAt(const Transform& trans, const Transform& target);
bool IsXLookAt(const Transform& trans, const SceneObject& target);
void SetXLookAt(Transform& trans, const Transform& target);
void SetXLookAt(Transform& trans, const SceneObject& target);
/// Turns the right axis along `direction`; a transform that faced left is also turned over, to stay upright.
void RightLookAt2D(Transform& transform, Vec2 direction);

/// Names are compared by the current culture's rules. An inactive child is skipped, with all below it, unless
/// `includeDeActive`. The recursive forms go depth first.
Ref<SceneObject> FindChild_StartWithName(const Transform& parent, std::string_view childName,
                                         bool includeDeActive);
std::vector<Ref<SceneObject>> FindAllChild_StartWithName(const Transform& parent, std::string_view childName,
                                                         bool includeDeActive);
Ref<SceneObject> FindChildRecursive_StartWithName(const Transform& parent, std::string_view childName,
                                                  bool includeDeActive);
/// Appends to `listResult`.
void FindAllChildRecursive_StartWithName(const Transform& parent, std::string_view childName,
                                         bool includeDeActive, std::vector<Ref<SceneObject>>& listResult);

}  // namespace Rungs::TransformExtension
