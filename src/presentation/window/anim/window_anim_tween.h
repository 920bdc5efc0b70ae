#pragma once

#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "presentation/window/window_anim.h"

namespace Rungs {
class CanvasGroup;
class UiRect;
}  // namespace Rungs

namespace Rungs::Brask::WindowSystem {

/// What the tweened kinds share: one tween at a time, which goes on from the present look.
class WindowAnimTween : public WindowAnim {
public:
    /// Takes the canvas group of its own object and, where the kind scales, the child named "Content". A file
    /// that leaves them out gets the same.
    virtual void Reset();

    void Open(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&,
              Callback<> onFinished) final;
    void OpenImmediate(Window&, const WindowParameters&) final;
    void Close(Window& window, float duration, bool ignoreTimeScale, const WindowParameters&,
               Callback<> onFinished) final;
    void CloseImmediate(Window&, const WindowParameters&) final;

    void Fields(FieldList& fields) override;

protected:
    enum class Look { Open, Closed };

    static float AlphaOf(Look look) { return look == Look::Open ? 1 : 0; }
    virtual void Show(Look look) = 0;
    /// `from` is the state that the window has just left.
    virtual Tween TweenTo(Look look, float duration, WindowState from) = 0;

    Ref<CanvasGroup> canvasGroup;

private:
    void Play(Look look, const Window& window, float duration, bool ignoreTimeScale, Callback<> onFinished);

    Tween currentTween;
};

class WindowAnimTweenFade final : public WindowAnimTween {
private:
    void Show(Look look) override;
    Tween TweenTo(Look look, float duration, WindowState from) override;
};

/// A kind that also scales the window's content.
class WindowAnimTweenScaling : public WindowAnimTween {
public:
    void Reset() override;
    void Fields(FieldList& fields) override;

protected:
    void Set(float alpha, float scale);
    Tween FadeAndScale(float alpha, float scale, float duration);

    Ref<UiRect> content;
};

/// Grows as it fades in, and shrinks back as it fades out.
class WindowAnimTweenFadeAndScaleMirror final : public WindowAnimTweenScaling {
public:
    void Fields(FieldList& fields) override;

private:
    float ScaleOf(Look look) const { return look == Look::Open ? normalScale : minScale; }
    void Show(Look look) override { Set(AlphaOf(look), ScaleOf(look)); }
    Tween TweenTo(Look look, float duration, WindowState) override {
        return FadeAndScale(AlphaOf(look), ScaleOf(look), duration);
    }

    float minScale = 0.9f, normalScale = 1;
};

/// Grows as it fades in, and grows further as it fades out.
class WindowAnimTweenFadeAndScaleUp final : public WindowAnimTweenScaling {
public:
    void Fields(FieldList& fields) override;

private:
    void Show(Look look) override { Set(AlphaOf(look), look == Look::Open ? normalScale : 0); }
    Tween TweenTo(Look look, float duration, WindowState from) override;

    float minScale = 0.9f, normalScale = 1, maxScale = 1.1f;
};

/// Springs open and shut along two curves. It is the one kind that can do without a canvas group.
class WindowAnimTweenPingPong final : public WindowAnimTweenScaling {
public:
    void Fields(FieldList& fields) override;

private:
    static float ScaleOf(Look look) { return look == Look::Open ? 1 : 0.22146f; }
    void Show(Look look) override;
    Tween TweenTo(Look look, float duration, WindowState from) override;

    Curve openCurve{{{0, 0}, {0.5714f, 1.144847f}, {0.8f, 0.95f}, {1, 1}}};
    Curve closeCurve{{{0, 0}, {0.2f, 0.05f}, {0.4286f, -0.144847f}, {1, 1}}};
};

}  // namespace Rungs::Brask::WindowSystem
