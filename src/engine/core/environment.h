#pragma once

#include "platform/platform.h"

// What the running engine's platform says about the world outside. All but the preferences suit any thread.
namespace Rungs {

Platform& CurrentPlatform();

inline const Culture& CurrentCulture() {
    return CurrentPlatform().GetCulture();
}

/// The local date and time.
inline DateTime Now() {
    return CurrentPlatform().GetClock().Now();
}

inline RandomSource& Random() {
    return CurrentPlatform().GetRandom();
}

inline PreferenceStore& Preferences() {
    return CurrentPlatform().GetPreferences();
}

}  // namespace Rungs
