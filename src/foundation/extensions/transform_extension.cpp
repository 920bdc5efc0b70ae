/*
 * Works on a transform's direct children in bulk, searches below it for objects by the start of
 * their name, and turns its axes for 2D facing. Most of the bulk changes go through Foreach, which
 * walks the children by index. The four searches differ just in the flags they give to
 * PrefixSearch and in whether they return one object, a new list or additions to the caller's
 * list.
 */
#include "foundation/extensions/transform_extension.h"

#include <cmath>
#include <numbers>

#include "base/text/culture.h"
#include "engine/core/environment.h"

namespace Rungs::TransformExtension {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

// One search with its settings. `prefix` is a view, so the text behind it must outlive the search.
struct PrefixSearch {
    /// Appends the matches below `parent`.
    void Run(const SceneObject& parent, Objects& found) const {
        for (const auto& child : parent.Children()) {
            // Checked before each child, so a match made deep in a nested call also ends the loops
            // of the callers above it. This relies on `found` being empty at the start when
            // `firstOnly` is set.
            if (firstOnly && !found.empty()) return;
            if (!includeInactive && !child->IsActive()) continue;
            // A match is added before the search goes below it, so a parent comes ahead of its
            // descendants.
            if (CurrentCulture().StartsWith(child->Name(), prefix)) found.push_back(child.get());
            if (recursive) Run(*child, found);
        }
    }

    std::string_view prefix;
    bool includeInactive, recursive, firstOnly;
};

Ref<SceneObject> FindFirst(const Transform& parent, std::string_view prefix, bool includeInactive,
                           bool recursive) {
    Objects found;
    PrefixSearch{prefix, includeInactive, recursive, true}.Run(parent.Object(), found);
    return found.empty() ? nullptr : found.front();
}

Vec3 MirroredInX(Vec3 axis) {
    return {-axis.x, axis.y, axis.z};
}

}  // namespace

void DestroyAllChild(const Transform& trans) {
    for (const auto& child : trans.Object().Children()) Destroy(child.get());
}

void DestroyAllChildImmediate(const Transform& trans) {
    Objects children;
    // Collected first, because destroying at once changes the list of children that is being
    // walked.
    for (const auto& child : trans.Object().Children()) children.push_back(child.get());
    for (const Ref<SceneObject>& child : children) DestroyImmediate(child);
}

void SetActiveAllChild(const Transform& trans, bool value) {
    SetActiveChild(trans, value, 0);
}

void SetActiveChild(const Transform& trans, bool value, int number) {
    Foreach(trans, [&](int index, Transform& child) {
        if (number <= 0 || index < number) child.Object().SetActive(value);
    });
}

void SetLocalScaleAllChild(const Transform& trans, Vec3 value) {
    Foreach(trans, [&](int, Transform& child) { child.SetLocalScale(value); });
}

// A move shifts the children in between, so one may be moved twice and another not at all: if A of
// A, B, C goes to the end, the next place, 1, holds C, and B has been passed over.
void RandomChildSiblingIndex(const Transform& trans) {
    Foreach(trans, [&](int, Transform& child) {
        child.Object().SetSiblingIndex(Random().Range(0, trans.ChildCount()));
    });
}

int CountChildActiveSelf(const Transform& trans) {
    return static_cast<int>(std::ranges::count_if(trans.Object().Children(), &SceneObject::IsActive));
}

void Foreach(const Transform& transform, const std::function<void(int, Transform&)>& action) {
    // The count is read anew for each step, so the loop stays in bounds when the action removes
    // children. After a removal the next child slides into the freed place and is not visited.
    for (int index = 0; index < transform.ChildCount(); ++index) action(index, transform.Child(index));
}

void FlipX(Transform& trans) {
    trans.SetRight(MirroredInX(trans.Right()));
}

void FlipY(Transform& trans) {
    trans.SetUp(MirroredInX(trans.Up()));
}

bool IsXLookAt(const Transform& trans, const Transform& target) {
    // The product is positive when both signs agree: a right axis with an x of -1 and a target 3
    // units to the left give 3.
    return trans.Right().x * (target.Position().x - trans.Position().x) >= 0;
}

bool IsXLookAt(const Transform& trans, const SceneObject& target) {
    return IsXLookAt(trans, target.GetTransform());
}

void SetXLookAt(Transform& trans, const Transform& target) {
    trans.SetRight({target.Position().x - trans.Position().x, trans.Right().y, 0});
}

void SetXLookAt(Transform& trans, const SceneObject& target) {
    SetXLookAt(trans, target.GetTransform());
}

void RightLookAt2D(Transform& transform, Vec2 direction) {
    // A direction of practically no length has no angle of its own and counts as 0 degrees.
    const bool hasDirection = std::hypot(direction.x, direction.y) >= 1e-15f;
    const float angle =
        hasDirection ? std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float> : 0;
    // The facing is read before the new angles are set. The half turn about x mirrors the y
    // direction, so the angle is negated to make up for it: for (-1, 1) the angle is 135, and a
    // transform that faced left gets (180, 0, -135), which still points up and to the left.
    transform.SetLocalEulerAngles(transform.Right().x < 0 ? Vec3(180, 0, -angle) : Vec3(0, 0, angle));
}

Ref<SceneObject> FindChild_StartWithName(const Transform& parent, std::string_view childName,
                                         bool includeDeActive) {
    return FindFirst(parent, childName, includeDeActive, false);
}

Objects FindAllChild_StartWithName(const Transform& parent, std::string_view childName,
                                   bool includeDeActive) {
    Objects found;
    PrefixSearch{childName, includeDeActive, false, false}.Run(parent.Object(), found);
    return found;
}

Ref<SceneObject> FindChildRecursive_StartWithName(const Transform& parent, std::string_view childName,
                                                  bool includeDeActive) {
    return FindFirst(parent, childName, includeDeActive, true);
}

void FindAllChildRecursive_StartWithName(const Transform& parent, std::string_view childName,
                                         bool includeDeActive, Objects& listResult) {
    // With `firstOnly` off, entries already in the caller's list do not stop the search.
    PrefixSearch{childName, includeDeActive, true, false}.Run(parent.Object(), listResult);
}

}  // namespace Rungs::TransformExtension
