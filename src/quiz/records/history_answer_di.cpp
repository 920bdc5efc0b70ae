/*
 * Stores question texts as child keys under language and outcome, and lists them sorted. Adding
 * looks for the key first, so a repeat keeps its place. The two outcomes are independent: a text
 * can stand in both lists.
 */
#include "quiz/records/history_answer_di.h"

#include <algorithm>

#include "base/text/utf8.h"
#include "data/prefs/pref_saver.h"
#include "save/save_game.h"

namespace Rungs::HistoryAnswerDI {

using namespace Brask::SaveGameSystem;

namespace {

SGNode Branch(std::string_view key) {
    return HistoryAnswerDataNode()[PrefSaver::instance.CurrentLanguage()][key];
}

void Add(std::string_view key, std::string_view question) {
    if (const SGNode branch = Branch(key); !branch.HasChild(question)) branch.AddChild(question);
}

// Beyond U+FFFF this is the high surrogate: U+1F600 counts as 0xD83D and so ranks below U+FF21.
char16_t FirstUtf16Unit(std::string_view text) {
    return Utf8::ToUtf16(Utf8::FirstCharacter(text))[0];
}

std::vector<std::string> List(std::string_view key) {
    std::vector<std::string> questions;
    for (const SGNode& entry : Branch(key)) questions.push_back(entry.Key());
    // The sort must be stable to keep the recorded order among equal units: Who, Are, What becomes
    // Who, What, Are.
    std::ranges::stable_sort(questions, std::greater(), FirstUtf16Unit);
    return questions;
}

}  // namespace

SGNode HistoryAnswerDataNode() {
    return SaveGame::Default()[historyAnswer_key];
}

void AddCorrectAnswer(std::string_view question) {
    Add(historyCorrectAnswer_key, question);
}

void AddWrongAnswer(std::string_view question) {
    Add(historyWrongAnswer_key, question);
}

std::vector<std::string> GetListCorrectAnswer() {
    return List(historyCorrectAnswer_key);
}

std::vector<std::string> GetListWrongAnswer() {
    return List(historyWrongAnswer_key);
}

}  // namespace Rungs::HistoryAnswerDI
