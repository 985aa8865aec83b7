/*
 * Reads monotonic and wall time and finds local midnight from whatever offset the concrete clock
 * reports.
 */
#include "platform/core/Clock.h"

#include <cmath>
#include <ctime>

namespace platform {

double Clock::localMidnight(double wall) const {
    const double dayMs = 86400000.0;
    double offsetMs = timezoneOffsetMinutes(wall) * 60000.0;
    double local = wall + offsetMs;
    // With wall 90000000 and an offset of 60 minutes, local is 93600000, its day starts at
    // 86400000, and the result is 82800000 in UTC.
    double midnightLocal = std::floor(local / dayMs) * dayMs;
    // The offset at midnight can differ from the one at `wall` across a daylight-saving change.
    return midnightLocal - timezoneOffsetMinutes(midnightLocal - offsetMs) * 60000.0;
}

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::nowMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

double SystemClock::wallMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int SystemClock::timezoneOffsetMinutes(double wall) const {
    std::time_t t = static_cast<std::time_t>(wall / 1000.0);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff counts seconds east of UTC, so 3600 gives 60.
    return static_cast<int>(local.tm_gmtoff / 60);
}

} // namespace platform
