/*
 * Lists the questions answered rightly and wrongly on two tabs. Each opening rebuilds both lists
 * from the stored history and then shows the correct tab; after that the tab buttons only switch
 * what is visible, without reading the history again. The lists must be filled before
 * ShowQuestion, which counts their entries to decide on the empty picture.
 */
#include "quiz/menu/popups/popup_history.h"

#include "engine/assets/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text_label.h"
#include "foundation/extensions/transform_extension.h"
#include "quiz/language/translate_table.h"
#include "quiz/records/history_answer_di.h"

namespace Rungs {

void QuestionHistoryItem::Fields(FieldList& fields) {
    fields("textQuestion", textQuestion);
}

void QuestionHistoryItem::UpdateContent(std::string_view text) {
    textQuestion->SetText(text);
}

namespace UI {

void PopupHistory::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("textTitle", textTitle);
    // Both tabs are stored flat, each part under its own name, although the code groups them in a
    // Tab.
    fields("tabCorrectSelect", correctTab.mark);
    fields("tabWrongSelect", wrongTab.mark);
    fields("correctScroll", correctTab.scroll);
    fields("wrongScroll", wrongTab.scroll);
    fields("correctContentTransform", correctTab.content);
    fields("wrongContentTransform", wrongTab.content);
    fields("questionHistoryItem", questionHistoryItem);
    fields("correctButton", correctTab.button);
    fields("wrongButton", wrongTab.button);
    fields("emptyPicture", emptyPicture);
}

void PopupHistory::OnCreate() {
    correctTab.button->onClick.AddListener({this, [this] { ShowQuestion(true); }});
    wrongTab.button->onClick.AddListener({this, [this] { ShowQuestion(false); }});
    PopupBase::OnCreate();
}

void PopupHistory::OnWindowOpen(WindowEventData&) {
    LoadQuest();
    ShowQuestion(true);
}

void PopupHistory::LoadQuest() {
    Fill(correctTab, HistoryAnswerDI::GetListCorrectAnswer());
    Fill(wrongTab, HistoryAnswerDI::GetListWrongAnswer());
}

void PopupHistory::Fill(const Tab& tab, const std::vector<std::string>& questions) {
    // The old entries must be gone at once: ShowQuestion counts the children right after the fill,
    // and entries waiting to be destroyed would hide the empty picture.
    TransformExtension::DestroyAllChildImmediate(*tab.content);
    // Puts the content back at its origin, undoing the scrolling of an earlier visit.
    RectOf(*tab.content).SetAnchoredPosition({0, 0});
    // Walks the list backwards, so the last entry comes out on top: a, b, c is shown as c, b, a.
    for (auto question = questions.rbegin(); question != questions.rend(); ++question)
        Instantiate(questionHistoryItem, tab.content)->UpdateContent(*question);
}

void PopupHistory::ShowQuestion(bool correct) {
    // Looked up at each switch, so the title follows the tab and the current language.
    textTitle->SetText(Translated(correct ? TextIdEnum::history_correct : TextIdEnum::history_wrong));
    const Tab& shown = correct ? correctTab : wrongTab;
    // Sets both tabs on each call, so exactly one is marked and visible whichever was shown
    // before.
    for (const Tab* tab : {&correctTab, &wrongTab}) {
        tab->mark->SetActive(tab == &shown);
        tab->scroll->Object().SetActive(tab == &shown);
    }
    // Judged by the chosen tab alone: with 3 correct answers and no wrong ones, the picture
    // appears only on the wrong tab.
    emptyPicture->SetActive(shown.content->Object().ChildCount() == 0);
}

}  // namespace UI
}  // namespace Rungs
