#pragma once

#include "quiz/flow/challenge_lives.h"
#include "quiz/menu/rules.h"
#include "quiz/popup/popup_base.h"

namespace Rungs {

class Button;

/// One cell of the calendar.
class Dayitem final : public Component {
public:
    void UpdateUI(int day, bool complete, bool currentDay);
    /// Tells a day that was won from one that is complete only because it has not come yet.
    void ShowWon(bool won) { imageWon->SetActive(won); }

    void Fields(FieldList& fields) override;

private:
    Ref<SceneObject> imageNotComplete, imageCurrentDay, imageWon;
    Ref<TextLabel> textDay;
};

namespace UI {

/// This month's daily challenges, won and missed, and the way into today's.
class PopupDailyChallenge final : public PopupBase {
public:
    static Ref<PopupDailyChallenge> Get() { return OfWindow<PopupDailyChallenge>("popup daily challenge"); }

    void UpdateUI();

    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    void OnWindowOpen(WindowEventData& data) override;

    Ref<TextLabel> textMonthYear;
    /// In reading order, from a Sunday.
    std::array<Ref<Dayitem>, kCalendarCells> dayitems;
    Ref<Button> buttonPlayChallenge;
    ChallengeLives lives;
};

}  // namespace UI
}  // namespace Rungs
