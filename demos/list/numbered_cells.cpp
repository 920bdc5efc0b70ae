/*
 * Sets the adapter's cell count on the first frame, then has it refresh its rows; Fill writes a
 * cell's number.
 */
#include "demos/list/numbered_cells.h"

#include "base/text/format.h"
#include "engine/stored/fields.h"
#include "engine/ui/text_label.h"

namespace Rungs {

using Brask::UI::ScrollViewAdapter;

void NumberedCells::Fill(const ScrollViewAdapter::Cell& cell) {
    // Indices start at 0 and labels at 1, so index 1233 shows as 1234, with its thousands grouped.
    cell.object->GetComponentInChildren<TextLabel>()->SetText(FormatValue(cell.index + 1, "N0"));
}

void NumberedCells::OnFirstFrame() {
    ScrollViewAdapter& adapter = *GetComponent<ScrollViewAdapter>();
    adapter.SetTotalCell(count);
    adapter.UpdateCellValueAllRow();
}

void NumberedCells::Fields(FieldList& fields) {
    fields("count", count);
}

}  // namespace Rungs
