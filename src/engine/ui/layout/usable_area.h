#pragma once

#include "engine/core/component.h"

namespace Rungs {

/// Keeps a strip along the bottom of the screen, in design units, clear of every `UsableArea`.
void ReserveBottomStrip(float height);
float ReservedBottomStrip();

/// Makes its rectangle cover its parent, which should fill the screen, but for the reserved strip.
class UsableArea final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
};

}  // namespace Rungs
