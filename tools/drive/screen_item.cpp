/*
 * Answers each call with a new, empty vector that the caller owns.
 */
#include "tools/drive/screen_item.h"

namespace Rungs {

std::vector<ScreenItem> VisibleItems() {
    return {};
}

}  // namespace Rungs
