/*
 * Adds the scroll view adapter to a type registry.
 */
#include "presentation/list/register.h"

#include "engine/stored/type_registry.h"
#include "presentation/list/scroll_view_adapter.h"

namespace Rungs {

void RegisterScrollViewAdapter(TypeRegistry& types) {
    using Brask::UI::ScrollViewAdapter;
    // These three methods build the rows if need be, so they may be called before the component's
    // first frame.
    types.Add<ScrollViewAdapter>("ScrollViewAdapter")
        .Method("SetTotalCell", &ScrollViewAdapter::SetTotalCell)
        .Method("UpdateCellValueAllRow", &ScrollViewAdapter::UpdateCellValueAllRow)
        .Method("SetVerticalNormalizedPosition", &ScrollViewAdapter::SetVerticalNormalizedPosition);
}

}  // namespace Rungs
