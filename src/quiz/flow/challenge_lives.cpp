/*
 * Reads the stored number of daily challenge lives and switches the popup's two icons and its
 * number label to match.
 */
#include "quiz/flow/challenge_lives.h"

#include "data/prefs/pref_saver.h"
#include "engine/stored/fields.h"
#include "engine/ui/text_label.h"

namespace Rungs {

void ChallengeLives::Show() const {
    const int lives = PrefSaver::instance.DailyChallengeLife();
    // Zero and below count alike, since StartDailyChallenge subtracts a life without checking.
    videoIcon->SetActive(lives <= 0);
    heathIcon->SetActive(lives > 0);
    textNumberHeath->SetText(std::to_string(lives));
}

void ChallengeLives::Fields(FieldList& fields) {
    fields("videoIcon", videoIcon);
    fields("heathIcon", heathIcon);
    fields("textNumberHeath", textNumberHeath);
}

}  // namespace Rungs
