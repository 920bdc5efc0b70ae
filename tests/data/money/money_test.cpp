/*
 * Checks that coin and gem transactions are stored, counted in the event history and published,
 * and that refused ones leave no trace in any of the three. The fixture subscribes to the
 * transaction stream and, at each record, also reads the balance and the earned total, so a test
 * sees the state that a subscriber would see. The last tests cover the lookup of currencies by
 * name and the text forms of an amount, of which only the label follows the locale.
 */
#include "data/global_stream.h"
#include "data/item/game_item_table.h"
#include "data/money/money_format.h"
#include "data/prefs/pref_saver.h"
#include "engine/render/sprite.h"
#include "rx/stream/subscribe_extension.h"
#include "tests/data/data_test.h"

namespace Rungs::DataSystem::Money {
namespace {

using namespace Brask::UserEventHistorySystem;
using MoneyDI::Coin;
using Result = MoneyTransactionResult;

class MoneyTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        SubscribeExtension::Subscribe(GlobalStream::Money::onTransaction(),
                                      [this](const MoneyTransactionData& record) {
                                          published.push_back(record);
                                          // Read inside the callback and not after the call, so a
                                          // record published before the balance or the history was
                                          // updated would show the old figures.
                                          balanceSeen = MoneyDI::GetAmount(record.moneyType);
                                          earnedSeen = UEHistory::GetTotalAmount("plus_coin");
                                      });
    }

    std::vector<MoneyTransactionData> published;
    Decimal balanceSeen;
    float earnedSeen = 0;
};

TEST_F(MoneyTest, CoinsSettingsAndCountsSurviveARestart) {
    Coin().Plus(500);
    MoneyDI::PlusMoney("gem", 9);
    MoneyDI::MinusMoney("gem", 2);
    PrefSaver::instance.SetSettingSound(false);
    PrefSaver::instance.SetCurrentLanguage(LanguageEnum::KR);
    Restart();

    EXPECT_EQ(Saved()["inventory"]["singleton"]["coin"]["amount"].GetLong(), 500);
    // 9 earned less 2 spent leaves 7, while the history keeps 9 and 2 as separate totals.
    EXPECT_EQ(MoneyDI::GetAmount(MoneyType::Gem), 7);
    EXPECT_EQ(Saved()["userEventHistory"]["date"]["05-03-2026"]["plus_coin"]["_empty"].GetFloat(), 500);
    EXPECT_EQ(UEHistory::GetTotalAmount("plus_gem"), 9);
    EXPECT_EQ(UEHistory::GetTotalAmount("minus_gem"), 2);
    EXPECT_FALSE(PrefSaver::instance.SettingSound());
    EXPECT_EQ(PrefSaver::instance.CurrentLanguage(), LanguageEnum::KR);
    for (const char* id : {"coin", "gem"}) EXPECT_TRUE(GameItemSystem::GameItemTable::GetIcon(id)) << id;
}

TEST_F(MoneyTest, ATransactionIsPublishedOnceStoredAndCounted) {
    Coin().Plus(Decimal(105, 1), "shop", "");
    // Decimal(105, 1) is 10.5: the balance keeps a whole 10, the history the full 10.5, and taking
    // 10 then leaves 0.
    EXPECT_EQ(balanceSeen, 10);
    EXPECT_EQ(earnedSeen, 10.5F);
    Coin().Minus(10, "", "");
    EXPECT_EQ(balanceSeen, 0);

    ASSERT_EQ(published.size(), 2U);
    EXPECT_EQ(published[0].result, Result::Success);
    EXPECT_EQ(published[0].amount, Decimal(105, 1));
    EXPECT_EQ(published[0].where(), "shop");
    // An empty text counts as not given, so the reason is absent here, and the second record, with
    // both texts empty, has no parameters at all.
    EXPECT_EQ(published[0].reason(), std::nullopt);
    EXPECT_EQ(published[1].transactionType, MoneyTransactionType::Decrease);
    EXPECT_FALSE(published[1].parameters);
}

TEST_F(MoneyTest, WhatChangesNoBalanceIsNeitherCountedNorPublished) {
    UseItems(R"([{"id": "coin"}, {"id": "gem", "isSingleton": false}])");
    Coin().SetDefaultAmount(500);
    // A default is taken only once, so the balance stays 500.
    Coin().SetDefaultAmount(900);
    // Written straight into the save, so that Gem().Minus(1) cannot fail for want of gems; it is
    // refused because gem is no singleton here.
    Saved()["inventory"]["singleton"]["gem"]["amount"].SetLong(5);

    EXPECT_EQ(Coin().Plus(0).result, Result::Success);
    EXPECT_EQ(Coin().Minus(501).result, Result::NotEnough);
    EXPECT_EQ(Coin().Minus(-1).result, Result::Error);
    // 500 - 501 would be -1, which is logged as below zero; the negative Minus before it adds no
    // such line.
    EXPECT_EQ(Coin().Plus(-501).result, Result::Error);
    EXPECT_EQ(log.Take("Cannot set amount smaller zero"), 1);
    EXPECT_EQ(MoneyDI::Gem().Plus(1).result, Result::Error);
    EXPECT_EQ(MoneyDI::Gem().Minus(1).result, Result::Error);
    EXPECT_EQ(log.Take("SetAmount only work with singleton item"), 2);
    EXPECT_THROW(Coin().Plus(INT64_MAX), OverflowError);
    EXPECT_THAT([] { MoneyDI::PlusMoney("energy", 1); }, ThrowsText("Not support this money: energy"));

    EXPECT_EQ(Coin().Amount(), 500);
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(Saved().HasChild("userEventHistory"));
}

TEST_F(MoneyTest, WhatIsNoCurrencyIsLogged) {
    EXPECT_EQ(MoneyDI::GetAmount(MoneyType::Null), 0);
    EXPECT_EQ(log.Take("Not code for money type: Null"), 1);
    EXPECT_EQ(MoneyExtension::FromString("GEM"), MoneyType::Gem);
    // Letter case is ignored, as GEM shows; an unknown name gives Null and is logged in lower
    // case.
    EXPECT_EQ(MoneyExtension::FromString("Gold"), MoneyType::Null);
    EXPECT_EQ(log.Take("Chưa code loại money này: gold"), 1);
}

TEST_F(MoneyTest, OnlyTheLabelTextFollowsTheCulture) {
    options.locale = "de_DE";
    Restart();
    const struct {
        const char* amount;
        const char* label;
        const char* grouped;
        const char* plain;
    } cases[] = {{"1234567.895", "1.234.567", "1,234,567.9", "1234567.9"},
                 {"-1000.00", "-1.000", "-1,000", "-1000"},
                 {"5000000000", "5.000.000.000", "5,000,000,000", "5000000000"}};
    // The label cuts the fraction, so 1234567.895 ends in 567, while ToString rounds to one
    // decimal and ends in 567.9. Trailing zeros go, as in -1000.00.
    for (const auto& [text, label, grouped, plain] : cases) {
        const Decimal amount = Decimal::Parse(text);
        EXPECT_EQ(MoneyFormat::Format(amount), label);
        EXPECT_EQ(MoneyExtension::ToString(MoneyType::Coin, amount, true), grouped);
        EXPECT_EQ(MoneyExtension::ToString(MoneyType::Coin, amount, false), plain);
    }
    EXPECT_EQ(MoneyExtension::ToStringWithIcon(MoneyType::Coin, Decimal(12345, 1)),
              "1,234.5<sprite=\"coin\" index=0>");
    EXPECT_EQ(MoneyExtension::ToStringWithIconReverse(MoneyType::Gem, 3000, false),
              "<sprite=\"gem\" index=0>3000");
}

}  // namespace
}  // namespace Rungs::DataSystem::Money
