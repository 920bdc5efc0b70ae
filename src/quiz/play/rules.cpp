/*
 * Draws at random how long an answer stays in doubt and what the hints of a game show.
 */
#include "quiz/play/rules.h"

#include "engine/core/environment.h"
#include "quiz/content/game_resource.h"

namespace Rungs {

float DrawSuspenseSeconds(int level) {
    return level >= 7 && level <= 9 ? Random().Range(1.5f, 2.5f) : Random().Range(0.75f, 1.5f);
}

std::array<int, 2> DrawAnswersToRemove(int correctIndex) {
    // Three are drawn so that two are left even if the right one is among them: for a correct
    // index of 2, a draw of 3, 2, 0 leaves 3 and 0.
    std::vector<int> drawn = GameResource::RandomInlist(false, 3, kAnswerCount);
    std::erase(drawn, correctIndex);
    return {drawn[0], drawn[1]};
}

PerAnswer<int> DrawAudienceShares(const PerAnswer<bool>& onOffer, int correctIndex) {
    PerAnswer<int> shares{};
    shares.at(correctIndex) = Random().Range(65, 95);
    int rest = 100 - shares[correctIndex];
    for (int answer = 0; answer < kAnswerCount; ++answer) {
        if (!onOffer[answer] || answer == correctIndex) continue;
        // The upper bound is excluded, so `rest` stays at least 1: from 30, a draw of 29 leaves 1,
        // and the next answer can only get 0.
        shares[answer] = Random().Range(0, rest);
        rest -= shares[answer];
    }
    return shares;
}

int DrawFriendConfidence() {
    return Random().Range(60, 100);
}

}  // namespace Rungs
