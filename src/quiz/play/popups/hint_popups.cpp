/*
 * Shows the two hints: the audience's vote as growing bars, and the friend's typed sentence
 * followed by a letter. In both, the figures are drawn at the moment of showing, and the right
 * answer is held back until an animation completes. The popups add a close button and pass the
 * call on to the chart or the friend's hint.
 */
#include "quiz/play/popups/hint_popups.h"

#include "engine/core/environment.h"
#include "engine/render/sprite.h"
#include "engine/stored/fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "quiz/play/popups/typed_message.h"

namespace Rungs {
namespace {

constexpr float kFriendTypingSeconds = 2;
constexpr float kLeadingBarSeconds = 3;

Tween GrowBar(const Ref<Slider>& bar, int to, float seconds) {
    // A tween left from an earlier showing would go on setting the same bar. The new one starts
    // from wherever the bar stands.
    Tweens::KillAll(bar);
    return Tweens::Value(bar, bar->Value(), static_cast<float>(to), seconds,
                         [bar](float value) { bar->SetValue(value); });
}

}  // namespace

void HelpChart::UpdateUI(const PerAnswer<bool>& onOffer, int resultIndex) {
    const PerAnswer<int> shares = DrawAudienceShares(onOffer, resultIndex);
    for (int answer = 0; answer < kAnswerCount; ++answer) {
        const Ref<Slider>& bar = slidersRatio[answer];
        const bool leading = answer == resultIndex;
        // The parent is the whole row, so an answer no longer on offer disappears together with
        // its bar.
        bar->Object().Parent()->SetActive(onOffer[answer]);
        // The right answer's share is the full length, so its bar ends full. With 60 for the right
        // answer, a share of 30 ends at half.
        bar->SetMaxValue(static_cast<float>(shares[resultIndex]));
        bar->FillRect()->GetComponent<Image>()->SetSprite(leading ? sprTrue : sprFalse);

        // Label and share are copied, since the callback may run seconds after this loop has
        // ended.
        const auto showShare = [label = textRatio[answer], share = shares[answer]] {
            label->SetText(std::to_string(share) + "%");
        };
        // The right answer's bar takes 3 seconds and shows its figure at the end; the others show
        // theirs at once and stop within about 1.5 seconds, so the right one settles last.
        if (leading) {
            textRatio[answer]->SetText("");
            GrowBar(bar, shares[answer], kLeadingBarSeconds).OnComplete({this, showShare});
        } else {
            showShare();
            GrowBar(bar, shares[answer], Random().Range(0.5f, 1.5f));
        }
    }
}

void HelpChart::Fields(FieldList& fields) {
    fields("_sprTrue", sprTrue);
    fields("_sprFalse", sprFalse);
    fields("textRatio", textRatio);
    fields("slidersRatio", slidersRatio);
}

void FriendHint::Show(int resultIndex) const {
    // Clears the letter of an earlier call, which would otherwise stand there while the new
    // sentence is typed.
    textResult->SetText("");
    const auto showLetter = [label = textResult, resultIndex] {
        label->SetText(EnumName(AnswerIndex{resultIndex}));
    };
    TypeMessage(textRatio, TextIdEnum::play_call_friend, std::to_string(DrawFriendConfidence()),
                kFriendTypingSeconds)
        .OnComplete({textResult.Get(), showLetter});
}

void FriendHint::Fields(FieldList& fields) {
    fields("textRatio", textRatio);
    fields("textResult", textResult);
}

namespace UI {

void PopupHint::Fields(FieldList& fields) {
    PopupBase::Fields(fields);
    fields("buttonClose", buttonClose);
}

void PopupHint::OnCreate() {
    buttonClose->onClick.AddListener({this, [this] { GetWindow().Close(); }});
    PopupBase::OnCreate();
}

void PopupHintChart::Fields(FieldList& fields) {
    PopupHint::Fields(fields);
    fields("helpChart", helpChart);
}

void PopupHintOvrane::Fields(FieldList& fields) {
    PopupHint::Fields(fields);
    // The hint is a plain struct, so its fields go straight into the popup's list and must not
    // share a name with the popup's own.
    hint.Fields(fields);
}

}  // namespace UI
}  // namespace Rungs
