#pragma once

#include "quiz/play/rules.h"
#include "quiz/popup/popup_base.h"

namespace Rungs {

class Button;
class Slider;
class Sprite;
class TextLabel;

/// The audience's vote as four bars, each in a row of its own.
class HelpChart final : public Component {
public:
    /// Only the answers that are still on offer get a bar.
    void UpdateUI(const PerAnswer<bool>& onOffer, int resultIndex);
    void Fields(FieldList& fields) override;

private:
    Ref<Sprite> sprTrue, sprFalse;
    PerAnswer<Ref<TextLabel>> textRatio;
    PerAnswer<Ref<Slider>> slidersRatio;
};

/// The friend's sentence, typed out, and then the letter of the right answer.
struct FriendHint {
    void Show(int resultIndex) const;
    /// Adds its fields to those of the host.
    void Fields(FieldList& fields);

    Ref<TextLabel> textRatio, textResult;
};

/// The friend's hint without a window.
class HelpCallFriend final : public Component {
public:
    void UpdateUI(int resultIndex) { hint.Show(resultIndex); }
    void Fields(FieldList& fields) override { hint.Fields(fields); }

private:
    FriendHint hint;
};

namespace UI {

/// What the two hints share: a button that closes them.
class PopupHint : public PopupBase {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;

private:
    Ref<Button> buttonClose;
};

class PopupHintChart final : public PopupHint {
public:
    void UpdateUI(const PerAnswer<bool>& onOffer, int resultIndex) {
        helpChart->UpdateUI(onOffer, resultIndex);
    }
    void Fields(FieldList& fields) override;

private:
    Ref<HelpChart> helpChart;
};

/// The popup of the call to a friend.
class PopupHintOvrane final : public PopupHint {
public:
    void UpdateUI(int resultIndex) { hint.Show(resultIndex); }
    void Fields(FieldList& fields) override;

private:
    FriendHint hint;
};

}  // namespace UI
}  // namespace Rungs
