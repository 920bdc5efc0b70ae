/*
 * Moves a window between its open and closed looks with tweens. The base class owns the running
 * tween and the order of a move: kill the old tween, ask the kind for a new one through TweenTo,
 * then attach the clock and the callback. Immediate requests kill the tween too, but apply the
 * look through Show. The kinds differ just in those two hooks and in the fields they store.
 */
#include "presentation/window/anim/window_anim_tween.h"

#include "engine/essentials.h"
#include "engine/tween/curve_form.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "presentation/window/window.h"

namespace Rungs::Brask::WindowSystem {

void WindowAnimTween::Open(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&,
                           Callback<> onFinished) {
    Play(Look::Open, window, duration, ignoreTimeScale, std::move(onFinished));
}

void WindowAnimTween::Close(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&,
                            Callback<> onFinished) {
    Play(Look::Closed, window, duration, ignoreTimeScale, std::move(onFinished));
}

void WindowAnimTween::OpenImmediate(Window&, const WindowParameters&) {
    currentTween.Kill();
    Show(Look::Open);
}

void WindowAnimTween::CloseImmediate(Window&, const WindowParameters&) {
    currentTween.Kill();
    Show(Look::Closed);
}

void WindowAnimTween::Play(Look look, const Window& window, float duration, bool ignoreTimeScale,
                           Callback<> onFinished) {
    currentTween.Kill();
    // Window changes its state before it asks for an animation, so PreWindowState is already the
    // state being left.
    currentTween = TweenTo(look, duration, window.PreWindowState());
    currentTween.SetRealTime(ignoreTimeScale).OnComplete(std::move(onFinished));
}

void WindowAnimTween::Reset() {
    canvasGroup = GetComponent<CanvasGroup>();
}

void WindowAnimTween::Fields(FieldList& fields) {
    // Reset is virtual, so a scaling kind finds its content here as well. It runs before any field
    // is read, so that stored references replace the found ones.
    if (fields.IsLoading()) Reset();
    fields("canvasGroup", canvasGroup);
}

void WindowAnimTweenFade::Show(Look look) {
    canvasGroup->SetAlpha(AlphaOf(look));
}

Tween WindowAnimTweenFade::TweenTo(Look look, float duration, WindowState) {
    return Tweens::Alpha(canvasGroup, AlphaOf(look), duration);
}

// Needs both the canvas group and the content, as neither is tested for null.
void WindowAnimTweenScaling::Set(float alpha, float scale) {
    canvasGroup->SetAlpha(alpha);
    content->SetLocalScale(Vec3(scale));
}

Tween WindowAnimTweenScaling::FadeAndScale(float alpha, float scale, float duration) {
    return Sequence()
        .Append(Tweens::Alpha(canvasGroup, alpha, duration))
        .Join(Tweens::Scale(content, scale, duration));
}

void WindowAnimTweenScaling::Reset() {
    WindowAnimTween::Reset();
    const Ref<SceneObject> child = Object().Find("Content");
    // Without a child named "Content" the reference is empty until a stored field fills it.
    content = child ? UiRect::Of(*child) : nullptr;
}

void WindowAnimTweenScaling::Fields(FieldList& fields) {
    WindowAnimTween::Fields(fields);
    fields("content", content);
}

void WindowAnimTweenFadeAndScaleMirror::Fields(FieldList& fields) {
    WindowAnimTweenScaling::Fields(fields);
    fields("minScale", minScale);
    fields("normalScale", normalScale);
}

Tween WindowAnimTweenFadeAndScaleUp::TweenTo(Look look, float duration, WindowState from) {
    if (look == Look::Open) {
        // A finished closing leaves the scale at maxScale and an immediate one at 0, so a fresh
        // opening must first go to minScale. One that turns a closing round skips this and goes on
        // from, say, 1.05 down to 1.
        if (from == WindowState::Closed || from == WindowState::Null) Set(0, minScale);
        return FadeAndScale(1, normalScale, duration);
    }
    if (from == WindowState::Opened || from == WindowState::Null) Set(1, normalScale);
    return FadeAndScale(0, maxScale, duration);
}

void WindowAnimTweenFadeAndScaleUp::Fields(FieldList& fields) {
    WindowAnimTweenScaling::Fields(fields);
    fields("minScale", minScale);
    fields("normalScale", normalScale);
    fields("maxScale", maxScale);
}

void WindowAnimTweenPingPong::Show(Look look) {
    content->SetLocalScale(Vec3(ScaleOf(look)));
    if (canvasGroup) canvasGroup->SetAlpha(AlphaOf(look));
}

Tween WindowAnimTweenPingPong::TweenTo(Look look, float duration, WindowState) {
    const Sequence both;
    // The default curves leave the range 0 to 1 on purpose: opening from 0.22146 to 1, the value
    // 1.144847 puts the scale near 1.11 before it settles.
    both.Append(
        Tweens::Scale(content, ScaleOf(look), duration).SetEase(look == Look::Open ? openCurve : closeCurve));
    // The fade has an ease of its own, so the alpha does not follow the scale's overshoot.
    if (canvasGroup) both.Join(Tweens::Alpha(canvasGroup, AlphaOf(look), duration).SetEase(Ease::InOutSine));
    return both;
}

void WindowAnimTweenPingPong::Fields(FieldList& fields) {
    WindowAnimTweenScaling::Fields(fields);
    fields("openCurve", openCurve);
    fields("closeCurve", closeCurve);
}

}  // namespace Rungs::Brask::WindowSystem
