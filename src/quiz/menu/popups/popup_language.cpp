/*
 * Fills a scrolling list with one entry per language and turns a tap on an entry into a change of
 * the current language. The tap stores the language in PrefSaver and then dispatches
 * OnLanguageChange. Enabled entries listen for that event and compare their own language with the
 * stored one, so the mark moves without the entries knowing of each other. The popup rebuilds its
 * list on opening and then scrolls to the current language.
 */
#include "quiz/menu/popups/popup_language.h"

#include <algorithm>

#include "data/prefs/pref_saver.h"
#include "engine/assets/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text_label.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/extensions/scroll_view_extension.h"
#include "foundation/extensions/transform_extension.h"
#include "quiz/content/game_resource.h"

namespace Rungs {

void LanguageItem::Fields(FieldList& fields) {
    fields("currentButtonLanguage", currentButtonLanguage);
    fields("flagImage", flagImage);
    fields("choosedItem", choosedItem);
    fields("textLanguage", textLanguage);
    fields("itemLanguage", itemLanguage);
}

void LanguageItem::OnCreate() {
    currentButtonLanguage->onClick.AddListener({this, &LanguageItem::OnClick});
}

void LanguageItem::OnEnable() {
    EventDispatcher::Instance().AddListener(EventKey::OnLanguageChange,
                                            Callback<>(this, &LanguageItem::CheckCurrentLanguage));
}

// Mirrors OnEnable, so an entry is subscribed only while it is enabled.
void LanguageItem::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventKey::OnLanguageChange,
                                               Callback<>(this, &LanguageItem::CheckCurrentLanguage));
}

void LanguageItem::UpdateUI(LanguageEnum language) {
    itemLanguage = language;
    flagImage->SetSprite(GameResource::Instance().LanguageFlags()[language]);
    textLanguage->SetText(GameResource::Instance().LanguageNames()[language]);
    CheckCurrentLanguage();
}

void LanguageItem::CheckCurrentLanguage() {
    choosedItem->SetActive(itemLanguage == PrefSaver::instance.CurrentLanguage());
}

void LanguageItem::OnClick() {
    // Stored before the dispatch, because the event carries no language and the listeners read it
    // back from PrefSaver.
    PrefSaver::instance.SetCurrentLanguage(itemLanguage);
    EventDispatcher::Instance().Dispatch(EventKey::OnLanguageChange);
}

void PopupLanguage::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("languageItemTemplate", languageItemTemplate);
    fields("contentTransform", contentTransform);
}

void PopupLanguage::OnWindowOpen(UI::WindowEventData&) {
    // At once, or the old entries would count towards the place that is scrolled to.
    TransformExtension::DestroyAllChildImmediate(*contentTransform);
    // Entries are created in the order of the enum's values, so a child's index equals its
    // language's value. The lookup of the current child below depends on this.
    for (int value = 0; value < kLanguageCount; ++value) {
        const auto language = static_cast<LanguageEnum>(value);
        const Ref<LanguageItem> entry = Instantiate(languageItemTemplate, contentTransform);
        entry->Object().SetName(EnumName(language));
        entry->UpdateUI(language);
    }
    const int current = static_cast<int>(PrefSaver::instance.CurrentLanguage());
    ScrollTo(contentTransform->Object().Child(current).GetTransform());
}

void PopupLanguage::ScrollTo(const Transform& entry) {
    // The entries have only just been created, so their places must be laid out before they can be
    // measured.
    UpdateLayout();
    ScrollView& list = *contentTransform->GetComponentInParent<ScrollView>();
    const float centred = ScrollViewExtension::CalculateVerticalNormalizedPos(list, std::cref(entry));
    // An entry close to an end of the list cannot be centred: a result of 1.2 is cut to 1.
    list.SetVerticalNormalizedPosition(std::clamp(centred, 0.0f, 1.0f));
}

}  // namespace Rungs
