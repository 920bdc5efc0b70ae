#pragma once

#include "presentation/list/scroll_view_adapter.h"

namespace Rungs {

/// Gives the adapter on its object so many cells, and writes each one's number on its label.
class NumberedCells final : public Component {
public:
    void Fill(const Brask::UI::ScrollViewAdapter::Cell& cell);

    void OnFirstFrame() override;
    void Fields(FieldList& fields) override;

private:
    int count = 0;
};

}  // namespace Rungs
