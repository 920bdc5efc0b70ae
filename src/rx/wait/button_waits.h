#pragma once

#include "engine/ui/controls/button.h"
#include "rx/token/wait_token.h"

namespace Rungs::Brask::RxSystem {

/// Lets a routine wait for clicks, counted from now. The wait also ends with the button; one that is missing
/// from the start is logged as an error. Main thread only.
class WaitForButtonClick final : public CustomWait, public Referable {
public:
    explicit WaitForButtonClick(Ref<Button> button, int required = 1);

    bool KeepWaiting() override { return button && progress < required; }

private:
    void OnClick();

    int required;
    int progress = 0;
    Ref<Button> button;
};

namespace ButtonExtension {

/// A token that the next click completes. It stays pending if the button is destroyed first.
WaitToken<> WaitClick(const Ref<Button>& button);

}  // namespace ButtonExtension

}  // namespace Rungs::Brask::RxSystem
