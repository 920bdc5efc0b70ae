/*
 * Shows on a tab button whether its tab is the current one, by colour, by sprite or by swapping
 * objects. The view calls OnTabViewTransition after a notified index change, and the look is
 * worked out afresh from IsSelected, so repeated calls do no harm.
 */
#include "presentation/tabs/modules/tab_buttons.h"

#include "engine/render/sprite.h"
#include "engine/stored/fields.h"

namespace Rungs::Brask::TabSystem {

void TabButtonWithImage::Reset() {
    TabButton::Reset();
    imageBackground = GetComponent<Image>();
}

void TabButtonWithImage::Fields(FieldList& fields) {
    // This must come first: while loading, the base calls the virtual Reset, which picks the
    // object's own image, and the next line can then replace it with a stored one.
    TabButton::Fields(fields);
    fields("imageBackground", imageBackground);
}

void TabButtonChangeColor::OnTabViewTransition() {
    imageBackground->SetColor(IsSelected() ? selectedColor : normalColor);
}

void TabButtonChangeColor::Fields(FieldList& fields) {
    TabButtonWithImage::Fields(fields);
    fields("normalColor", normalColor);
    fields("selectedColor", selectedColor);
}

void TabButtonChangeSprite::OnTabViewTransition() {
    imageBackground->SetSprite(IsSelected() ? selectedSprite : normalSprite);
}

void TabButtonChangeSprite::Fields(FieldList& fields) {
    TabButtonWithImage::Fields(fields);
    fields("normalSprite", normalSprite);
    fields("selectedSprite", selectedSprite);
}

void TabButtonChangeUI::OnTabViewTransition() {
    normalUI->SetActive(!IsSelected());
    selectedUI->SetActive(IsSelected());
}

void TabButtonChangeUI::Fields(FieldList& fields) {
    TabButton::Fields(fields);
    fields("normalUI", normalUI);
    fields("selectedUI", selectedUI);
}

}  // namespace Rungs::Brask::TabSystem
