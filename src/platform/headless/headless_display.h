#pragma once

#include <deque>

#include "platform/display.h"
#include "platform/headless/manual_clock.h"

namespace Rungs {

/// A screen that nobody sees, whose input is handed to it.
class HeadlessDisplay : public Display {
public:
    HeadlessDisplay(PixelSize size, ManualClock& clock) : size(size), clock(clock) {}

    /// Queues an event for the next frame.
    void Inject(InputEvent event) { events.push_back(std::move(event)); }
    void Resize(PixelSize newSize) { size = newSize; }
    void SetRefreshRate(int hertz) { refreshRate = hertz; }

    PixelSize NativeSize() const override { return size; }
    int RefreshRate() const override { return refreshRate; }
    bool SleepAllowed() const override { return sleepAllowed; }
    void SetSleepAllowed(bool allowed) override { sleepAllowed = allowed; }

    std::optional<InputEvent> PollEvent() override {
        if (events.empty()) return std::nullopt;
        InputEvent event = std::move(events.front());
        events.pop_front();
        return event;
    }

    /// Moves the clock on instead of sleeping.
    void Sleep(double seconds) override { clock.Advance(seconds); }

private:
    PixelSize size;
    ManualClock& clock;
    int refreshRate = 60;
    bool sleepAllowed = true;
    std::deque<InputEvent> events;
};

}  // namespace Rungs
