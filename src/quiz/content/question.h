#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Rungs {

inline constexpr int kRungCount = 15;
inline constexpr int kAnswerCount = 4;

/// The member names are those of the bank files.
struct Question {
    /// Index 0 to 3 is A to D. Throws `IndexError`.
    const std::string& Answer(int index) const;
    int CorrectIndex() const { return c - 1; }
    void Fields(FieldList& fields);

    int id = 0;
    /// The question; it is also its key in the answer history.
    std::string q;
    std::string a1, a2, a3, a4;
    /// The level, 1 to 15: the question's place in a game.
    int d = 0;
    /// The right answer, 1 to 4.
    int c = 0;
    /// Carried, but never read.
    std::string p;
};

/// The bank of one language. Saved daily challenges hold positions in it, so it only ever grows at the end.
class QuestionsData final : public DataAsset {
public:
    /// The positions of the questions of a level, in order. If there are none, that is a logged error and the
    /// nearest level that has some stands in. Empty only for an empty bank.
    std::vector<int> PositionsForLevel(int level) const;
    /// `level` if the bank has it, otherwise the one that stands in for it; of two as near, the easier.
    int NearestLevel(int level) const;

    void Fields(FieldList& fields) override;
    /// Throws `FormatError` for a question that could not be played.
    void OnAfterLoad() override;

    std::vector<Question> questions;
};

}  // namespace Rungs
