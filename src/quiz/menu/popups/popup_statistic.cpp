/*
 * Copies the stored counts of answers, games and winnings into the labels when the popup opens.
 * The numbers are read afresh from PrefSaver on each opening, and nothing here updates them while
 * the popup stays open.
 */
#include "quiz/menu/popups/popup_statistic.h"

#include "data/prefs/pref_saver.h"
#include "engine/core/environment.h"
#include "engine/ui/text_label.h"
#include "quiz/content/game_resource.h"
#include "quiz/menu/rules.h"

namespace Rungs::UI {

void PopupStatistic::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("textTotalAns", textTotalAns);
    fields("textCorrectAns", textCorrectAns);
    fields("textWrongAns", textWrongAns);
    fields("textPercentCorrect", textPercentCorrect);
    fields("textGamePlayed", textGamePlayed);
    fields("textGameWon", textGameWon);
    fields("textEarnedMoney", textEarnedMoney);
}

void PopupStatistic::OnWindowOpen(WindowEventData&) {
    const PrefSaver& prefs = PrefSaver::instance;
    textTotalAns->SetText(std::to_string(prefs.AnswerTotal()));
    textCorrectAns->SetText(std::to_string(prefs.AnswerCorrect()));
    // Wrong answers have a stored count of their own; they are not worked out from the other two.
    textWrongAns->SetText(std::to_string(prefs.AnswerWrong()));
    // With 2 correct of 3 the text is 66.67%, its decimal separator following the culture.
    textPercentCorrect->SetText(PercentageText(prefs.AnswerCorrect(), prefs.AnswerTotal(), CurrentCulture()));
    textGamePlayed->SetText(std::to_string(prefs.GameTotal()));
    textGameWon->SetText(std::to_string(prefs.GameWon()));
    textEarnedMoney->SetText(MoneyText(prefs.GameEarnedMoney()));
}

}  // namespace Rungs::UI
