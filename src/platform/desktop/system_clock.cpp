/*
 * Reads two clocks: a steady one for elapsed seconds, and the system's for dates, from which Now()
 * derives local time.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace Rungs {

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

DateTime SystemClock::Now() const {
    const DateTime utc = UtcNow();
    // Whole seconds are enough to look up the zone's offset. The fraction is not lost, as the
    // offset is added to the full UTC value: 7200 seconds moves it two hours on.
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    std::tm local{};
    // The user may have changed the time zone since the last call.
    tzset();
    localtime_r(&seconds, &local);
    return utc.AddTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond).WithKind(DateTimeKind::Local);
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

}  // namespace Rungs
