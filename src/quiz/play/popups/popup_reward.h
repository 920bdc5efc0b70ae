#pragma once

#include "quiz/popup/popup_base.h"

namespace Rungs {

class Image;
class PresetTween;
class Sprite;
class TextLabel;

/// One rung of the prize ladder.
class QuestionRewardItem final : public Component {
public:
    void OnCheckQuestion(bool won, bool current);

    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    /// Counted from 0.
    int idQuestion = 0;
    Ref<TextLabel> currentQuesText, currentQuesRewardText;
    Ref<Image> checkImage;
    Ref<PresetTween> animCheckQuestion;
    /// Shown in place of the object's own picture.
    Ref<Sprite> wonPlate, currentPlate;
};

namespace UI {

/// The prize ladder, with the rungs climbed so far.
class PopupReward final : public PopupBase {
public:
    static Ref<PopupReward> Get() { return OfWindow<PopupReward>("Popup Reward"); }

    void Fields(FieldList& fields) override;

private:
    void OnWindowOpen(WindowEventData& data) override;
    void OnWindowOpened(WindowEventData& data) override;

    /// From the lowest rung up.
    std::vector<Ref<QuestionRewardItem>> listItem;
};

}  // namespace UI
}  // namespace Rungs
