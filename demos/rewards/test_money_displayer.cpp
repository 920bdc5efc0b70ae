/*
 * Adds coins to the balance at each click of a button, then has the displayer play the effect from
 * that button.
 */
#include "demos/rewards/test_money_displayer.h"

#include "data/money/money_di.h"
#include "engine/stored/fields.h"

namespace Rungs::MoneyDisplayerSystem::Demo {

constexpr int kCoinsPerClick = 50;

void TestMoneyDisplayer::Fields(FieldList& fields) {
    fields("buttonPlusCoin", buttonPlusCoin);
    fields("coinDisplayer", coinDisplayer);
}

void TestMoneyDisplayer::OnCreate() {
    buttonPlusCoin->onClick.AddListener({this, &TestMoneyDisplayer::PlusCoin});
}

// The coins are granted before the effect starts, so the balance does not depend on it.
void TestMoneyDisplayer::PlusCoin() {
    DataSystem::Money::MoneyDI::Coin().Plus(kCoinsPerClick);
    coinDisplayer->ShowPlusEffect(&buttonPlusCoin->GetTransform());
}

}  // namespace Rungs::MoneyDisplayerSystem::Demo
