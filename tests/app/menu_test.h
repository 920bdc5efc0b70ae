#pragma once

#include "engine/core/environment.h"
#include "platform/preference_store.h"
#include "tests/app/game_test.h"

namespace Rungs {

/// The game of a player who has been here before, so that a launch leads to the main menu.
class MenuTest : public GameTest {
protected:
    MenuTest() {
        options.prepare = [](TypeRegistry&) { Preferences().SetInt("FirstOpen", 1); };
    }

    /// Launches, and leaves the day's gift for later if it is offered.
    void LaunchPastTheGift() {
        Launch();
        game->Wait(1.5);
        if (CanSee("buttonReceive")) Close("popup daily gift");
    }

    /// Taps, and waits for the popup that this opens or closes.
    void TapAndSettle(std::string_view path) {
        Tap(path);
        game->Wait(0.3);
    }
    void Close(const std::string& popup) { TapAndSettle(popup + "/buttonClose"); }
};

}  // namespace Rungs
