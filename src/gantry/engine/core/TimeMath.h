#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace gantry {

// A real number of milliseconds of virtual time stored as a whole count: truncated toward zero,
// NaN giving 0 as the runtime's integer rule does. Virtual time is 64-bit, so nothing wraps;
// values beyond its range (never reached: 2^63 ms is millions of years) saturate.
[[nodiscard]] inline std::int64_t truncateToTime(double ms) {
    if (std::isnan(ms)) {
        return 0;
    }
    constexpr double limit = 9.2e18;
    if (ms >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (ms <= -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(std::trunc(ms));
}

} // namespace gantry
