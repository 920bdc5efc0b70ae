/*
 * Both waits hang a listener on the button's `onClick` that takes itself off once its work is
 * done: one counts clicks for a routine that polls it, the other completes a token at the first
 * click.
 */
#include "rx/wait/button_waits.h"

namespace Rungs::Brask::RxSystem {
namespace {

/// Compares by value, so that it can take itself off the button.
struct FirstClick {
    using HasIdentity = void;
    bool operator==(const FirstClick&) const = default;

    void operator()() const {
        // The token takes part in the comparison, so two waits on one button differ and each
        // removes just its own entry.
        if (button) button->onClick.RemoveListener(*this);
        wt.SetResult();
    }

    WaitToken<> wt;
    Ref<Button> button;
};

}  // namespace

WaitForButtonClick::WaitForButtonClick(Ref<Button> button, int required)
    : required(required), button(std::move(button)) {
    if (this->button) {
        this->button->onClick.AddListener({this, &WaitForButtonClick::OnClick});
    } else {
        Log::Error("Button to wait is null!");
    }
}

void WaitForButtonClick::OnClick() {
    if (++progress >= required && button)
        button->onClick.RemoveListener({this, &WaitForButtonClick::OnClick});
}

WaitToken<> ButtonExtension::WaitClick(const Ref<Button>& button) {
    const WaitToken<> token;
    button->onClick.AddListener(FirstClick{token, button});
    return token;
}

}  // namespace Rungs::Brask::RxSystem
