#pragma once

#include <cstdint>
#include <vector>

/// The device's vibrator. Whether the player wants vibration is the caller's business, and the platform's
/// errors go to the caller. Main thread only.
namespace Rungs::Vibration {

/// The device's default vibration.
void Vibrate();
void Vibrate(std::int64_t milliseconds);
/// Milliseconds off and on in turn, starting with a delay. `repeat` is the index to loop from, or -1.
void Vibrate(std::vector<std::int64_t> pattern, int repeat);

/// A weak tap, a firmer one, and two quick ticks.
void VibratePop();
void VibratePeek();
void VibrateNope();

void Cancel();
bool HasVibrator();

}  // namespace Rungs::Vibration
