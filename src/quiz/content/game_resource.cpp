/*
 * Serves prizes and questions from one shared asset. A question is found in two steps: the saved
 * progress gives a rung, for which a random position is drawn, and that position is then looked
 * up. Both steps use the bank of the current language, or the English one if that has failed
 * before, so a position is meaningful only while the language stays the same.
 */
#include "quiz/content/game_resource.h"

#include <numeric>

#include "base/core/log.h"
#include "data/prefs/pref_saver.h"
#include "engine/core/environment.h"
#include "foundation/format/extension.h"
#include "quiz/content/json_import.h"

namespace Rungs {
namespace {

constexpr std::string_view kResourcePath = "GameResource";

}  // namespace

GameResource& GameResource::Instance() {
    return *Assets::Require<GameResource>(kResourcePath);
}

void GameResource::OnInit() {
    // The loaded copy has to go first, so that the next call loads the asset again. References
    // taken from the earlier instance must not be used after this.
    Assets::Destroy(Assets::Load<GameResource>(kResourcePath));
    Instance();
}

void GameResource::Fields(FieldList& fields) {
    fields("rewardList", rewardList);
    fields("itemResource", itemResource);
    fields("languageFlags", languageFlags);
    fields("languageNames", languageNames);
    fields("languageDataQuestions", languageDataQuestions);
}

const QuestionsData& GameResource::BankOf(LanguageEnum language) const {
    const QuestionsData& bank = *languageDataQuestions[language].Get();
    // An empty bank counts as unreadable, so the caller falls back just as it does for a failed
    // read.
    if (bank.questions.empty()) throw AssetError(bank.Path() + ".json: no questions");
    return bank;
}

const QuestionsData& GameResource::CurrentBank() {
    const LanguageEnum language = PrefSaver::instance.CurrentLanguage();
    try {
        if (!unreadableBanks.contains(language)) return BankOf(language);
    } catch (const AssetError& error) {
        // Remembered so that later calls go straight to English without trying the bank again.
        unreadableBanks.insert(language);
        Log::Error("The question bank of " + EnumName(language) + " cannot be used: " + error.what());
    }
    // Outside the try block, so a failure of the English bank itself reaches the caller.
    return BankOf(LanguageEnum::EN);
}

const Question& GameResource::GetQuestion() {
    return GetQuestionWithIDInData(GetIdInDataQuestionNumber(PrefSaver::instance.CurrentQuestion()));
}

const Question& GameResource::GetQuestionWithIDInData(int idInData) {
    const std::vector<Question>& questions = CurrentBank().questions;
    if (idInData < 0 || idInData >= std::ssize(questions)) {
        throw IndexError("The bank has no position " + std::to_string(idInData));
    }
    return questions[idInData];
}

int GameResource::GetIdInDataQuestionNumber(int idQuestion) {
    // Levels count from 1 and rungs from 0, so rung 0 draws from level 1.
    const std::vector<int> positions = CurrentBank().PositionsForLevel(idQuestion + 1);
    return positions[Random().Range(0, static_cast<int>(positions.size()))];
}

std::vector<int> GameResource::RandomInlist(bool repeat, int memCount, int lengthParentList) {
    std::vector<int> left(std::max(lengthParentList, 0)), drawn;
    std::iota(left.begin(), left.end(), 0);
    while (std::ssize(drawn) < memCount) {
        // Reached without `repeat` when more numbers are asked for than exist: 3 out of 2 draws
        // two and then throws. With `repeat` it takes a length of 0 or less.
        if (left.empty()) throw ArgumentError("There are not that many numbers to draw");
        const auto pick = left.begin() + Random().Range(0, static_cast<int>(left.size()));
        drawn.push_back(*pick);
        if (!repeat) left.erase(pick);
    }
    return drawn;
}

std::string GameResource::GetCurrentMoney(int index) const {
    return MoneyText(rewardList[index]);
}

int GameResource::TotalMoneyCollect() const {
    int total = 0;
    // The rung being played is not yet won. At question 3 the prizes of rungs 2, 1 and 0 are
    // added, and at question 0 the total is 0.
    for (int rung = PrefSaver::instance.CurrentQuestion() - 1; rung >= 0; --rung) total += rewardList[rung];
    return total;
}

void GameResource::UpdateData() {
    for (int code = 0; code < kLanguageCount; ++code) {
        // Relies on the languages being numbered from 0 without gaps.
        const auto language = static_cast<LanguageEnum>(code);
        Log::Info("Load Dữ liệu");
        // A missing text ends the loop here, with the banks of earlier languages already refilled.
        const auto text = Assets::Require<TextAsset>("Json/database" + EnumName(language));
        StringSerializationAPI::DeserializeOverride(text->Text(), *languageDataQuestions[language].Get());
    }
}

std::string MoneyText(std::int64_t amount) {
    return "$" + Extension::ToFullNumberString(amount);
}

}  // namespace Rungs
