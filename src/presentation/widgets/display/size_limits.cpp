/*
 * Clamps a rectangle's size one axis at a time during layout, with the subclass deciding which
 * side of the limit is out of bounds.
 */
#include "presentation/widgets/display/size_limits.h"

#include "engine/stored/fields.h"

namespace Rungs::Brask::UI {

void SizeLimit::Apply(int axis) {
    UiRect& rect = RectOf(*this);
    // With a maximum width of 500, a delta of 620 is set to 500, while 400 or exactly 500 is left
    // alone.
    if (use[axis] && IsBeyond(rect.SizeDelta()[axis], limit[axis])) rect.SetSizeAlong(axis, limit[axis]);
}

void LayoutElementMaxSize::Fields(FieldList& fields) {
    fields("useMaxWidth", use[0]);
    fields("maxWidth", limit.x);
    fields("useMaxHeight", use[1]);
    fields("maxHeight", limit.y);
}

void LayoutElementMinSize::Fields(FieldList& fields) {
    fields("useMinWidth", use[0]);
    fields("minWidth", limit.x);
    fields("useMinHeight", use[1]);
    fields("minHeight", limit.y);
}

}  // namespace Rungs::Brask::UI
