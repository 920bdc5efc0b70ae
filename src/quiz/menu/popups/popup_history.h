#pragma once

#include "quiz/popup/popup_base.h"

namespace Rungs {

class Button;
class ScrollView;
class TextLabel;

/// One question of the history. Its height is fixed, so its text is not laid out until it is seen.
class QuestionHistoryItem final : public Component {
public:
    void UpdateContent(std::string_view text);

    void Fields(FieldList& fields) override;

private:
    Ref<TextLabel> textQuestion;
};

namespace UI {

/// The questions answered rightly and wrongly in the current language, on two tabs.
class PopupHistory final : public PopupBase {
public:
    static Ref<PopupHistory> Get() { return OfWindow<PopupHistory>("popup history"); }

    /// Fills both lists afresh, each scrolled to its top.
    void LoadQuest();
    void ShowQuestion(bool correct);

    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    struct Tab {
        Ref<Button> button;
        Ref<SceneObject> mark;
        Ref<ScrollView> scroll;
        Ref<Transform> content;
    };

    void OnWindowOpen(WindowEventData& data) override;
    void Fill(const Tab& tab, const std::vector<std::string>& questions);

    Ref<TextLabel> textTitle;
    Tab correctTab, wrongTab;
    Ref<QuestionHistoryItem> questionHistoryItem;
    /// Shown in place of a list that has no entries.
    Ref<SceneObject> emptyPicture;
};

}  // namespace UI
}  // namespace Rungs
