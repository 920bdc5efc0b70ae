#pragma once

#include "save/tree/node.h"

/// The texts of the questions that were answered rightly and wrongly in the current language, each once, in
/// the default save database. Main thread only.
namespace Rungs::HistoryAnswerDI {

inline constexpr std::string_view historyAnswer_key = "historyAnswer";
inline constexpr std::string_view historyCorrectAnswer_key = "historyCorrectAnswer";
inline constexpr std::string_view historyWrongAnswer_key = "historyWrongAnswer";

Brask::SaveGameSystem::SGNode HistoryAnswerDataNode();

void AddCorrectAnswer(std::string_view question);
/// Also for a question that ran out of time.
void AddWrongAnswer(std::string_view question);

/// By first UTF-16 unit, the highest first, and then in the order recorded.
std::vector<std::string> GetListCorrectAnswer();
std::vector<std::string> GetListWrongAnswer();

}  // namespace Rungs::HistoryAnswerDI
