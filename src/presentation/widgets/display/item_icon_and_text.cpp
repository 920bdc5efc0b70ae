/*
 * Stores the two widget references that the inline accessors in the header work through.
 */
#include "presentation/widgets/display/item_icon_and_text.h"

#include "engine/stored/fields.h"

namespace Rungs {

void ItemIconAndText::Fields(FieldList& fields) {
    fields("imageIcon", imageIcon);
    fields("txtText", txtText);
}

}  // namespace Rungs
