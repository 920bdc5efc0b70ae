#pragma once

#include <set>

#include "data/prefs/language_enum.h"
#include "quiz/content/item_resource.h"
#include "quiz/content/question.h"

namespace Rungs {

struct RewardList : SerializableDictionaryBase<int, int> {};
struct LanguageFlag : SerializableDictionaryBase<LanguageEnum, Ref<Sprite>> {};
struct LanguageName : SerializableDictionaryBase<LanguageEnum, std::string> {};
struct LanguageDataQuestion : SerializableDictionaryBase<LanguageEnum, LazyAsset<QuestionsData>> {};

/// The game's fixed content: prizes, gifts, and each language's flag, name and questions. A bank is read when
/// its language is first played. A rung or language that the asset lacks throws `KeyNotFoundError`.
class GameResource final : public DataAsset {
public:
    /// Loaded on first use. Throws `AssetError`.
    static GameResource& Instance();
    /// Reads the asset afresh.
    static void OnInit();

    /// By rung, counted from 0.
    const RewardList& RewardsList() const { return rewardList; }
    const ItemResource& ItemResources() const { return *itemResource; }
    const LanguageFlag& LanguageFlags() const { return languageFlags; }
    const LanguageName& LanguageNames() const { return languageNames; }
    const LanguageDataQuestion& LanguageDataQuestions() const { return languageDataQuestions; }

    /// That of the current language. One that cannot be read is logged once, and the English one is used.
    const QuestionsData& CurrentBank();
    /// A fresh draw for the rung being played.
    const Question& GetQuestion();
    /// The question at that position of the current bank. Throws `IndexError`.
    const Question& GetQuestionWithIDInData(int idInData);
    /// The position of a random question for the rung `idQuestion`, counted from 0.
    int GetIdInDataQuestionNumber(int idQuestion);

    /// `memCount` random numbers below `lengthParentList`, all different unless `repeat`.
    static std::vector<int> RandomInlist(bool repeat, int memCount, int lengthParentList);

    /// The prize of a rung, as it is shown.
    std::string GetCurrentMoney(int index) const;
    /// The sum of the prizes of the rungs climbed in this game.
    int TotalMoneyCollect() const;

    /// For development: fills every bank again from its text. Throws `AssetError`.
    void UpdateData();

    void Fields(FieldList& fields) override;

private:
    const QuestionsData& BankOf(LanguageEnum language) const;

    RewardList rewardList;
    Ref<ItemResource> itemResource;
    LanguageFlag languageFlags;
    LanguageName languageNames;
    LanguageDataQuestion languageDataQuestions;
    std::set<LanguageEnum> unreadableBanks;
};

/// "$1,500", grouped as the player's culture does it.
std::string MoneyText(std::int64_t amount);

}  // namespace Rungs
