/*
 * Builds the tweens of the interface components, nearly all by naming a getter and a setter for
 * `To`. `Text` instead counts the typing steps upwards with `Value` and shows the part of the text
 * that each count stands for.
 */
#include "engine/text/typed_text.h"
#include "engine/tween/tween_to.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace Rungs::Tweens {

Tween AnchoredPosition(const Ref<UiRect>& target, Vec2 to, float seconds) {
    return To(target, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

Tween AnchoredPositionY(const Ref<UiRect>& target, float to, float seconds) {
    const auto get = [](const UiRect& rect) { return rect.AnchoredPosition().y; };
    // The present x is read again at every step, so that something else may move the rectangle
    // sideways meanwhile.
    const auto set = [](UiRect& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); };
    return To(target, get, set, to, seconds);
}

Tween Alpha(const Ref<CanvasGroup>& target, float to, float seconds) {
    return To(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween Alpha(const Ref<Graphic>& target, float to, float seconds) {
    return To(target, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Fill(const Ref<Image>& target, float to, float seconds) {
    return To(target, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween HorizontalScroll(const Ref<ScrollView>& target, float to, float seconds) {
    return To(target, &ScrollView::HorizontalNormalizedPosition, &ScrollView::SetHorizontalNormalizedPosition,
              to, seconds);
}

Tween VerticalScroll(const Ref<ScrollView>& target, float to, float seconds) {
    return To(target, &ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition, to,
              seconds);
}

Tween Text(const Ref<TextLabel>& target, std::string_view text, float seconds) {
    // Prepared once, with the label's markup setting as it is at this call; a later change of that
    // setting does not reach the tween.
    const TypedText typed(text, target->HasMarkup());
    const auto show = [target, typed](float steps) {
        // The cast drops the fraction, so a step shows only once it is fully reached: 3.5 of 7
        // steps shows 3. The last call passes the exact count and so shows the whole text.
        target->SetText(typed.Prefix(static_cast<int>(steps)));
    };
    // Set here in place of the default ease; a caller's own `SetEase` comes later and replaces it.
    return Value(target, 0, static_cast<float>(typed.StepCount()), seconds, show).SetEase(Ease::Linear);
}

}  // namespace Rungs::Tweens
