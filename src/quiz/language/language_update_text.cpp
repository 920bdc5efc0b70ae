#include "quiz/language/language_update_text.h"

#include "engine/essentials.h"
#include "engine/ui/text_label.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/events/event_key.h"
#include "quiz/language/translate_table.h"

namespace Rungs {

void LanguageUpdateText::UpdateText() {
    currentText->SetText(Translated(id));
}

void LanguageUpdateText::Fields(FieldList& fields) {
    fields("id", id);
}

// Not left to the first frame: a popup that a routine opens is drawn once before that.
void LanguageUpdateText::OnCreate() {
    currentText = GetComponent<TextLabel>();
}

void LanguageUpdateText::OnEnable() {
    EventDispatcher::Instance().AddListener(EventKey::OnLanguageChange,
                                            Callback<>(this, &LanguageUpdateText::UpdateText));
    UpdateText();
}

void LanguageUpdateText::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventKey::OnLanguageChange,
                                               Callback<>(this, &LanguageUpdateText::UpdateText));
}

}  // namespace Rungs
