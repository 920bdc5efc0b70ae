#pragma once

#include <array>

#include "quiz/popup/popup_base.h"

namespace Rungs {
class Button;
class TextLabel;
}  // namespace Rungs

namespace Rungs::UI {

/// A table of rivals, made up around the player's balance each time a tab is shown. Nothing is stored.
class PopupLeaderBoard final : public PopupBase {
public:
    static Ref<PopupLeaderBoard> Get() { return OfWindow<PopupLeaderBoard>("popup leaderboard"); }

    /// 1 is the week, 2 the month and 3 the year.
    void ShowUI(int tab);

    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    struct Tab {
        Ref<Button> button;
        Ref<SceneObject> mark;
    };
    struct Podium {
        Ref<TextLabel> name, money;
    };

    void OnWindowOpen(WindowEventData&) override { ShowUI(1); }

    std::array<Tab, 3> tabs;
    std::array<Podium, 3> top;
    /// Equally many, and at least five. A money label's parent is its row.
    std::vector<Ref<TextLabel>> textMemberName, textMemberMoney;
};

}  // namespace Rungs::UI
