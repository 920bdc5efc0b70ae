/*
 * Checks that a money label counts up while coins fly to it and ends at the true balance. The
 * fixture gives the player 1,000 coins and builds a label, `purse`, with a sibling object that
 * emits the coins. Tests change the balance through MoneyDI, start an effect on `purse` and read
 * the label frame by frame with Watch. The label follows the balance a frame late, so an effect
 * has to start in the same frame as the change it shows.
 */
#include "presentation/money/money_displayer.h"

#include <gmock/gmock.h>

#include "data/money/money_di.h"
#include "data/register.h"
#include "engine/essentials.h"
#include "presentation/register.h"
#include "rx/register.h"
#include "save/register.h"
#include "tests/support/engine_test.h"

namespace Rungs::MoneyDisplayerSystem {
namespace {

namespace MoneyDI = DataSystem::Money::MoneyDI;

class MoneyDisplayerTest : public EngineTest {
protected:
    void Register(TypeRegistry& types) override {
        RegisterRx(types);
        RegisterSave(types);
        RegisterData(types);
        RegisterPresentation(types);
    }

    void SetUp() override {
        EngineTest::SetUp();
        // The balance is set before the label exists, so the label starts at "$1,000" with no
        // change left to show.
        MoneyDI::Coin().Plus(1000);
        screen = InstantiateJson(R"({"UiRect": {}, "Canvas": {}, "children": [
            {"name": "Purse", "UiRect": {}, "TextLabel": {},
             "MoneyDisplayer": {"textAmount": ".", "destFlyPoint": ".", "emissionAndFlyEffect": "Coins"}},
            {"name": "Coins", "UiRect": {},
             "EmissionAndFlyEffectUI": {"cellContainer": ".", "cellTemplate": "@Effects/CoinCell", "totalDelayFlyBetweenCell": 0.5}}]})");
        purse = screen->GetComponentInChildren<MoneyDisplayer>();
        source = &screen->GetTransform();
        RunFrames();
    }

    std::string Text() const { return purse->textAmount->Text(); }
    /// Each text that the label shows in the next two seconds.
    std::vector<std::string> Watch() {
        // The text before the first frame is the first entry, and a text that stays the same adds
        // none, so the size is the number of changes plus one.
        std::vector<std::string> texts = {Text()};
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            if (Text() != texts.back()) texts.push_back(Text());
        }
        return texts;
    }

    Ref<SceneObject> screen;
    Ref<MoneyDisplayer> purse;
    Ref<Transform> source;
    int finishes = 0;
    Callback<> onFinished = [this] { ++finishes; };
};

TEST_F(MoneyDisplayerTest, CountsARewardInCellByCell) {
    MoneyDI::Coin().Plus(500);
    purse->ShowPlusEffect(source, 500, onFinished);
    const std::vector<std::string> texts = Watch();
    // The count goes up in 15 steps. 500 / 15 is cut to 33, so after 14 steps the label shows
    // 1,000 + 14 * 33 = 1,462, and the last step adds the remaining 38.
    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(texts[0], "$1,000");
    EXPECT_EQ(texts[1], "$1,033");
    EXPECT_EQ(texts[14], "$1,462");
    EXPECT_EQ(texts[15], "$1,500");
    EXPECT_EQ(finishes, 1);
}

TEST_F(MoneyDisplayerTest, FollowsItsOwnCurrencyAFrameLateOrAtOnceWhenItCannotWait) {
    MoneyDI::Coin().Plus(1);
    EXPECT_EQ(Text(), "$1,000");
    RunFrames();
    EXPECT_EQ(Text(), "$1,001");

    MoneyDI::Coin().Plus(1);
    // A hidden label gets no frame to wait for, so the pending change is written at once, and so
    // is each later one.
    screen->SetActive(false);
    EXPECT_EQ(Text(), "$1,002");
    purse->useAbbreviated = true;
    // 1,002 + 11,343 = 12,345, which is cut to one decimal when abbreviated.
    MoneyDI::Coin().Plus(11343);
    EXPECT_EQ(Text(), "12.3K");

    // The 7 is a marker: if a change in gems made this coin label refresh, the balance would
    // replace it.
    purse->SetAnimateAmount(7);
    MoneyDI::Gem().Plus(5);
    EXPECT_EQ(Text(), "7");
}

TEST_F(MoneyDisplayerTest, EndsAtTheBalanceWhateverAmountIsFlown) {
    // The balance stays at 1,000 here, whatever the effect claims to add. Zero and negative
    // amounts start no effect, so the callback is not called. The largest Decimal leaves no room
    // for adding the 1,000 already shown.
    const struct {
        Decimal amount;
        int finishes;
    } cases[] = {{0, 0}, {-5, 0}, {Decimal(5, 1), 1}, {40, 1}, {Decimal::MaxValue(), 1}};
    for (const auto& [amount, expected] : cases) {
        finishes = 0;
        purse->ShowPlusEffect(source, amount, onFinished);
        EXPECT_EQ(Watch().back(), "$1,000") << amount.ToString();
        EXPECT_EQ(finishes, expected) << amount.ToString();
    }
}

TEST_F(MoneyDisplayerTest, ShowsTheBalanceOnlyWhenTheLastCountEnds) {
    MoneyDI::Coin().Plus(2);
    // Without an amount the effect flies what the label still lacks at the time of the call: 2,
    // and not the 90 that follow.
    purse->ShowPlusEffect(source);
    MoneyDI::Coin().Plus(90);
    // Begin and End are counted together with the flying coins. This open Begin keeps the label at
    // "$1,002" after the last coin lands, until the matching End shows the balance.
    purse->BeginCustomPlusEffect();
    EXPECT_THAT(Watch(), testing::ElementsAre("$1,000", "$1,001", "$1,002"));
    purse->EndCustomPlusEffect();
    EXPECT_EQ(Text(), "$1,092");

    purse->PlusAnimationAmount(1);
    // This End has no Begin. It is logged, and the label still returns from 1,093 to the balance.
    purse->EndCustomPlusEffect();
    EXPECT_EQ(log.Take("countPlusEffectPlaying nhỏ hơn 0"), 1);
    EXPECT_EQ(Text(), "$1,092");
}

TEST_F(MoneyDisplayerTest, CoinsThatOutliveTheLabelEndQuietly) {
    purse->ShowPlusEffect(source, 500, onFinished);
    // Only the label goes; the coins belong to its sibling and fly on. They must still be cleaned
    // up, without calling back, and the change in balance must not reach the destroyed label.
    Destroy(Ref(&purse->Object()));
    MoneyDI::Coin().Plus(500);
    RunSeconds(2);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(screen->Find("Coins")->ChildCount(), 0);
}

}  // namespace
}  // namespace Rungs::MoneyDisplayerSystem
