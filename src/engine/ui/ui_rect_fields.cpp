/*
 * Saves and loads a rectangle's placement. Saving writes the plain fields, while loading also
 * accepts shorthands: a named anchor before them, and separate sizes, coordinates and margins
 * after them. The order of the calls sets the priority, as a later field overwrites what an
 * earlier one gave, and a field that is absent is relied on to leave its variable alone.
 */
#include "engine/render/edges.h"
#include "engine/stored/fields.h"
#include "engine/ui/ui_rect.h"

namespace Rungs {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

constexpr AnchorPreset kPresets[] = {{"TopLeft", {0, 1}, {0, 1}},
                                     {"Top", {0.5f, 1}, {0.5f, 1}},
                                     {"TopRight", {1, 1}, {1, 1}},
                                     {"Left", {0, 0.5f}, {0, 0.5f}},
                                     {"Center", {0.5f, 0.5f}, {0.5f, 0.5f}},
                                     {"Right", {1, 0.5f}, {1, 0.5f}},
                                     {"BottomLeft", {0, 0}, {0, 0}},
                                     {"Bottom", {0.5f, 0}, {0.5f, 0}},
                                     {"BottomRight", {1, 0}, {1, 0}},
                                     {"Stretch", {0, 0}, {1, 1}},
                                     {"StretchTop", {0, 1}, {1, 1}},
                                     {"StretchBottom", {0, 0}, {1, 0}},
                                     {"StretchLeft", {0, 0}, {0, 1}},
                                     {"StretchRight", {1, 0}, {1, 1}},
                                     {"StretchX", {0, 0.5f}, {1, 0.5f}},
                                     {"StretchY", {0.5f, 0}, {0.5f, 1}}};

const AnchorPreset& PresetNamed(const std::string& name) {
    const auto preset = std::ranges::find(kPresets, name, &AnchorPreset::name);
    if (preset == std::end(kPresets)) throw FormatError("unknown anchor \"" + name + "\"");
    return *preset;
}

}  // namespace

void UiRect::Fields(FieldList& fields) {
    auto& [anchorMin, anchorMax, pivot, sizeDelta, position] = placement;
    const auto stretches = [&](int axis) { return placement.anchorMin[axis] != placement.anchorMax[axis]; };

    std::string anchor;
    if (fields.IsLoading()) fields("anchor", anchor);
    if (!anchor.empty()) {
        const AnchorPreset& preset = PresetNamed(anchor);
        anchorMin = preset.min;
        anchorMax = preset.max;
        // The pivot goes midway between the anchors, (1, 1) for "TopRight" and (0.5, 1) for
        // "StretchTop", unless a "pivot" field replaces it.
        pivot = (preset.min + preset.max) / 2.0f;
    }
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);

    // Along a stretched axis the default delta of 100 would make the rectangle overhang its
    // parent. This has to follow the anchors, which decide what stretches, and precede "size",
    // which may still set a delta.
    for (const int axis : {0, 1}) {
        if (fields.IsLoading() && stretches(axis)) sizeDelta[axis] = 0;
    }
    Vec2 offset = position;
    fields("size", sizeDelta);
    fields("position", offset);
    fields("z", position.z);
    RotationAndScaleFields(fields);
    // Saving can end here because `offset` is just a copy; loading must go on, since x and y reach
    // `position` only in the last loop.
    if (!fields.IsLoading()) return;

    fields("width", sizeDelta.x);
    fields("height", sizeDelta.y);
    fields("x", offset.x);
    fields("y", offset.y);
    Edges margins;
    fields("margins", margins);
    for (const int axis : {0, 1}) {
        if (stretches(axis)) sizeDelta[axis] -= margins.Total()[axis];
        // Lower and upper margins of 10 and 30 on a stretched axis with pivot 0.5 give a delta of
        // -40 and a shift of 5 - 15 = -10. In a parent 800 wide the rectangle then runs from 10 to
        // 770.
        position[axis] =
            offset[axis] + margins.Lower()[axis] * (1 - pivot[axis]) - margins.Upper()[axis] * pivot[axis];
    }
}

}  // namespace Rungs
