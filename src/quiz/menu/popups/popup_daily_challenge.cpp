/*
 * Draws the current month as a grid of day cells and starts today's challenge. Opening the window
 * refreshes the lives and then the calendar, whose cells come from CalendarCells with WasWon as
 * the source of results. The play button goes through an interstitial before the challenge starts.
 */
#include "quiz/menu/popups/popup_daily_challenge.h"

#include "engine/core/environment.h"
#include "engine/stored/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "quiz/flow/game_flow.h"
#include "quiz/records/daily_challenge_di.h"

namespace Rungs {
namespace {

constexpr float kInterstitialFactor = 1;

// The day is converted to the text form under which the records keep their results.
bool WasWon(DateTime day) {
    return DailyChallengeDI::GetDailyChallengeComplete(DailyChallengeDI::DateText(day));
}

void OnClickPlay() {
    // The challenge is passed as the callback, so the life is spent after the advert step and not
    // at the tap.
    GameFlow::AfterInterstitial("challenge_btn_challengePopUp", kInterstitialFactor,
                                &GameFlow::StartDailyChallenge);
}

}  // namespace

void Dayitem::Fields(FieldList& fields) {
    fields("imageNotComplete", imageNotComplete);
    fields("imageCurrentDay", imageCurrentDay);
    fields("imageWon", imageWon);
    fields("textDay", textDay);
}

// The marks are independent: a missed day shows the not-complete image, while a day still to come
// counts as complete and shows neither that nor the won image.
void Dayitem::UpdateUI(int day, bool complete, bool currentDay) {
    textDay->SetText(std::to_string(day));
    imageNotComplete->SetActive(!complete);
    imageCurrentDay->SetActive(currentDay);
}

namespace UI {

void PopupDailyChallenge::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("textMonthYear", textMonthYear);
    fields("dayitems", dayitems);
    fields("buttonPlayChallenge", buttonPlayChallenge);
    // The lives' references are stored among the popup's own fields, so their names must not clash
    // with those above.
    lives.Fields(fields);
}

void PopupDailyChallenge::OnCreate() {
    buttonPlayChallenge->onClick.AddListener(&OnClickPlay);
    PopupBase::OnCreate();
}

void PopupDailyChallenge::OnWindowOpen(WindowEventData&) {
    lives.Show();
    UpdateUI();
}

void PopupDailyChallenge::UpdateUI() {
    const DateTime today = Now();
    textMonthYear->SetText(std::to_string(today.Month()) + " - " + std::to_string(today.Year()));
    const auto cells = CalendarCells(today, WasWon);
    for (int i = 0; i < kCalendarCells; ++i) {
        const std::optional<CalendarDay>& cell = cells[i];
        // Cells outside the month are empty and hidden; setting the state both ways brings a cell
        // back when another month needs it.
        dayitems[i]->Object().SetActive(cell.has_value());
        if (!cell) continue;
        dayitems[i]->UpdateUI(cell->day, cell->complete, cell->isToday);
        dayitems[i]->ShowWon(cell->won);
    }
}

}  // namespace UI
}  // namespace Rungs
