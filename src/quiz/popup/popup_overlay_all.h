#pragma once

#include "engine/core/component.h"

namespace Rungs::UI {

/// Counts requests to block input; an unseen window covers the screen while any is outstanding. It outlives
/// scene loads.
class PopupOverlayAll final : public Component {
public:
    static void Show();
    /// Extra calls are harmless: the count never goes below zero.
    static void Hide();
    /// Whatever the count.
    static void HideForce();
    /// `Hide`, after that much real time.
    static void HideDelay(float seconds);

    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace Rungs::UI
