#pragma once

#include <array>

#include "quiz/content/question.h"

// The rules of a game that need no screen. Chance comes from the platform's random source.
namespace Rungs {

/// The letter shown for an answer.
enum class AnswerIndex { A, B, C, D };

template <class T>
using PerAnswer = std::array<T, kAnswerCount>;

/// How long an answer to a question of this level is left in doubt.
float DrawSuspenseSeconds(int level);

/// The two wrong answers that 50:50 takes away.
std::array<int, 2> DrawAnswersToRemove(int correctIndex);

/// The audience's vote in percent, 0 for an answer that is not on offer. The right answer gets 65 to 94, and
/// the whole never exceeds 100.
PerAnswer<int> DrawAudienceShares(const PerAnswer<bool>& onOffer, int correctIndex);

/// How sure the friend claims to be, in percent.
int DrawFriendConfidence();

}  // namespace Rungs
