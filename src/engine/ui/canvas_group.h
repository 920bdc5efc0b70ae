#pragma once

#include "engine/core/component.h"

namespace Rungs {

/// Fades everything on and below its object together, and can keep the pointer from it.
class CanvasGroup final : public Component {
public:
    /// What is faded out entirely still takes the pointer.
    float Alpha() const { return alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float value);
    /// When false, the controls inside look disabled and do not respond.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// When false, the pointer passes through.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldList& fields) override;

private:
    void RefreshControls();

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Hides what its children draw outside its rectangle, or outside the upright box around it when it is
/// rotated, and keeps the pointer from them there.
class Clip final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Rungs
