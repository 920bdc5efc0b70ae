#pragma once

#include <string>

#include "engine/animation/animation_player.h"
#include "engine/ui/image.h"
#include "presentation/progress/progress_target.h"

// The views that show a progress as one continuous quantity.
namespace Rungs::Brask::UI::ProgressSystem {

/// Sets a float parameter of an animation player.
class ProgressTargetAnimator final : public ProgressShareTarget {
public:
    void Reset() override { animator = GetComponent<AnimationPlayer>(); }
    void Fields(FieldList& fields) override;

    Ref<AnimationPlayer> animator;
    std::string parameterName = "progress";

private:
    void Show(float progress) override { animator->SetFloat(parameterName, progress); }
};

/// Stretches a rectangle over that share of its parent.
class ProgressTargetChangeAnchor final : public ProgressShareTarget {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    void Fields(FieldList& fields) override;

    Direction direction = Direction::LeftToRight;
    Ref<UiRect> fillRect;

private:
    void Show(float progress) override;
    Rect Anchors(float progress) const;
};

/// Sets an image's fill amount.
class ProgressTargetImage final : public ProgressShareTarget {
public:
    void Reset() override { image = GetComponent<Image>(); }
    void Fields(FieldList& fields) override;

    Ref<Image> image;

private:
    void Show(float progress) override { image->SetFillAmount(progress); }
};

/// Moves a rectangle between two anchored positions.
class ProgressTargetTwoAnchoredPosition final : public ProgressShareTarget {
public:
    void Fields(FieldList& fields) override;

    Ref<UiRect> targetMove;
    Vec3 anchoredPositionA, anchoredPositionB;

private:
    void Show(float progress) override;
};

/// Moves an object between two others.
class ProgressTargetTwoPoint final : public ProgressShareTarget {
public:
    void Fields(FieldList& fields) override;

    Ref<Transform> targetMove, pointA, pointB;

private:
    void Show(float progress) override;
};

}  // namespace Rungs::Brask::UI::ProgressSystem
