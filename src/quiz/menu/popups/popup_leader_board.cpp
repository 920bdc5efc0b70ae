/*
 * Shows a ranking around the player's coin balance for one of three periods. A tab's click leads
 * to ShowUI, which marks the tab, has DrawLeaderboard make the standings and copies them into the
 * labels. The draw is random, so choosing the same tab twice gives different rivals.
 */
#include "quiz/menu/popups/popup_leader_board.h"

#include <algorithm>

#include "data/money/money_di.h"
#include "engine/core/environment.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "foundation/format/extension.h"
#include "quiz/content/game_resource.h"
#include "quiz/menu/rules.h"

namespace Rungs::UI {
namespace {

/// Leaves room in 64 bits for the rivals above it.
constexpr std::int64_t kLargestBalance = 1'000'000'000'000'000'000;

}  // namespace

void PopupLeaderBoard::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("tabWeek", tabs[0].mark);
    fields("tabMonth", tabs[1].mark);
    fields("tabYear", tabs[2].mark);
    fields("weekButton", tabs[0].button);
    fields("monthButton", tabs[1].button);
    fields("yearButton", tabs[2].button);
    fields("top1Name", top[0].name);
    fields("top1Money", top[0].money);
    fields("top2Name", top[1].name);
    fields("top2Money", top[1].money);
    fields("top3Name", top[2].name);
    fields("top3Money", top[2].money);
    fields("textMemberName", textMemberName);
    fields("textMemberMoney", textMemberMoney);
}

void PopupLeaderBoard::OnCreate() {
    // The index is captured by value, so each handler keeps its own. Tabs are stored from 0 but
    // ShowUI counts from 1.
    for (int i = 0; i < std::ssize(tabs); ++i)
        tabs[i].button->onClick.AddListener({this, [this, i] { ShowUI(i + 1); }});
    PopupBase::OnCreate();
}

void PopupLeaderBoard::ShowUI(int tab) {
    for (int i = 0; i < std::ssize(tabs); ++i) tabs[i].mark->SetActive(i + 1 == tab);

    // The cap is applied while the balance is still a Decimal, so that ToInt64 gets a value that
    // fits.
    const Decimal balance = std::min<Decimal>(DataSystem::Money::MoneyDI::Coin().Amount(), kLargestBalance);
    const int rows = static_cast<int>(textMemberMoney.size());
    // The tab numbers 1 to 3 are also the values of LeaderboardPeriod, so the cast needs no table.
    const Leaderboard board =
        DrawLeaderboard(balance.ToInt64(), static_cast<LeaderboardPeriod>(tab), rows, Random());

    for (std::size_t place = 0; place < top.size(); ++place) {
        top[place].name->SetText(board.top[place].name);
        top[place].money->SetText(MoneyText(board.top[place].money));
    }
    for (int row = 0; row < rows; ++row) {
        // The board can be shorter than the list of labels. A balance of 0 gives five members, so
        // the rows from index 5 on are hidden.
        const bool filled = row < std::ssize(board.members);
        textMemberMoney[row]->Object().Parent()->SetActive(filled);
        if (!filled) continue;
        const auto& [name, money] = board.members[row];
        textMemberName.at(row)->SetText(name);
        // The player's row has a coin in place of the dollar sign.
        textMemberMoney[row]->SetText(row == Leaderboard::kPlayerRow ? Extension::ToFullNumberString(money)
                                                                     : MoneyText(money));
    }
}

}  // namespace Rungs::UI
